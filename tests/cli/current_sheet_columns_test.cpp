// The --ztm columns: the header, a point's sheets of the current series with its position on
// the S-JTSK ones, TM33, and empty columns outside the layouts.
#include "batch/current_sheet_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CurrentSheetColumns, Header) {
    EXPECT_EQ(batch::CurrentSheetHeader(),
              ", ZTM100, ZTM100_Z, ZTM100_J, ZTM50, ZTM50_Z, ZTM50_J, ZTM25, ZTM25_Z, ZTM25_J"
              ", ZTM10, ZTM10_Z, ZTM10_J, ZTM5, ZTM5_Z, ZTM5_J"
              ", ZTM250_ETRS89, ZTM100_ETRS89, ZTM50_ETRS89, ZTM25_ETRS89, ZTM10_ETRS89"
              ", ZTM5_ETRS89, TM33_E, TM33_N, TM33_TILE");
}

// The S-JTSK point and the ETRS89 position are taken as given; here they are not the same place.
TEST(CurrentSheetColumns, SheetsPositionsAndTm33) {
    const struct {
        const char* What;
        geodesy::PlanePoint Sjtsk;
        geodesy::Etrs89Position Etrs89;
        const char* Columns;
    } cases[] = {
        // The centre of 0510-D-11, on the edge between 0510-D-a and 0510-D-c and on the corner
        // of the four ZTM 5 sheets of 0510-D-11, which belongs to the south-east one; the
        // south-west corner of NM-34-07-1-D-15, which belongs to it and to its ZTM 5 sheet 3.
        {"centre and corner",
         {.X = 1110000.0L, .Y = 447500.0L},
         {.Latitude = 2984.0L / 60.0L, .Longitude = 18.6L},
         ",0510,275.00,100.00,0510-D,50.00,200.00,0510-D-c,100.00,400.00"
         ",0510-D-11,250.00,200.00,0510-D-11-4,0.00,400.00"
         ",NM-34-07,NM-34-07-1,NM-34-07-1-D,NM-34-07-1-D-d,NM-34-07-1-D-15,NM-34-07-1-D-15-3"
         ",759397.740,5515204.160,758_5514"},
        // East of the ZTM/S-JTSK layout (Y below 425 000 m) and south of the ETRS89 one
        // (below 48 degrees north): empty columns, TM33 all the same.
        {"outside the layouts",
         {.X = 1150000.0L, .Y = 420000.0L},
         {.Latitude = 47.9L, .Longitude = 15.0L},
         ",,,,,,,,,,,,,,,,,,,,,,500000.000,5305185.737,500_5304"},
    };
    for (const auto& c : cases) {
        std::string line = "row";
        batch::AppendCurrentSheetColumns(line, c.Sjtsk, c.Etrs89, false);
        EXPECT_EQ(line, std::string("row") + c.Columns) << c.What;
    }
}

} // namespace
