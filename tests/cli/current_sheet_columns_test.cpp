// The --ztm columns: the header, a point's sheets of the current series with its position on
// the S-JTSK ones, TM33, and empty columns outside the layouts.
#include "batch/current_sheet_columns.h"

#include <gtest/gtest.h>

#include "geodesy/official/official_route.h"
#include "geodesy/official/tm33.h"

#include <random>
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

constexpr long double Reach = geodesy::NearWayBackDegrees;

std::string ExactColumns(const geodesy::PlanePoint& sjtsk, const geodesy::Etrs89Position& etrs89,
                         bool csv) {
    std::string line = "row";
    batch::AppendCurrentSheetColumns(line, sjtsk, etrs89, csv);
    return line;
}

// The columns from a position known to within Reach beside those of the exact position, on
// seeded random positions over Czechia: where the near ones are given, they are those of the
// position and of every corner of the box of Reach around it; nearly everywhere they are given.
TEST(CurrentSheetColumnsNear, AreTheColumnsOfEveryPositionWithinReach) {
    std::mt19937_64 random(3);
    const auto unit = [&random] { return static_cast<long double>(random()) * 0x1p-64L; };
    const geodesy::PlanePoint sjtsk{.X = 1050000.0L, .Y = 700000.0L};
    int given = 0;
    const int count = 20000;
    for (int i = 0; i < count; ++i) {
        const geodesy::Etrs89Position near{.Latitude = 48.5L + 2.6L * unit(),
                                           .Longitude = 12.0L + 7.0L * unit()};
        const bool csv = i % 2 == 1;
        std::string line = "row";
        if (!batch::AppendCurrentSheetColumnsNear(line, sjtsk, near, Reach, csv)) {
            ASSERT_EQ(line, "row") << i;
            continue;
        }
        ++given;
        ASSERT_EQ(line, ExactColumns(sjtsk, near, csv)) << i;
        for (const long double latitude : {near.Latitude - Reach, near.Latitude + Reach}) {
            for (const long double longitude : {near.Longitude - Reach, near.Longitude + Reach}) {
                ASSERT_EQ(line, ExactColumns(sjtsk, {latitude, longitude}, csv)) << i;
            }
        }
    }
    EXPECT_GT(given, count * 98 / 100);
}

// Where a column could differ within Reach, nothing is appended: on the edge of a ZTM/ETRS89
// sheet, within Reach of one, on the edge of a TM33 tile, and where TM33 E or N lies half a
// millimetre from a whole one; off the ETRS89 layout too.
TEST(CurrentSheetColumnsNear, LeavesToTheExactPositionWhereAColumnCouldDiffer) {
    const geodesy::PlanePoint sjtsk{.X = 1050000.0L, .Y = 700000.0L};
    const auto fromTm33 = [](long double e, long double n) {
        return geodesy::Tm33ToEtrs89({.E = e, .N = n});
    };
    const struct {
        const char* What;
        geodesy::Etrs89Position Near;
    } cases[] = {
        {"on a parallel of sheet edges", {.Latitude = 2984.0L / 60.0L, .Longitude = 15.01L}},
        {"just south of it", {.Latitude = 2984.0L / 60.0L - Reach / 2.0L, .Longitude = 15.01L}},
        {"on a meridian of sheet edges", {.Latitude = 49.71L, .Longitude = 18.6L}},
        {"just east of it", {.Latitude = 49.71L, .Longitude = 18.6L + Reach / 2.0L}},
        {"on a tile's west edge", fromTm33(758000.0L, 5515203.1234L)},
        {"on a tile's south edge", fromTm33(758123.4567L, 5516000.0L)},
        {"E half a millimetre off", fromTm33(758123.4565L, 5515203.1234L)},
        {"N half a millimetre off", fromTm33(758123.4567L, 5515203.1235L)},
        {"south of the layout", {.Latitude = 47.9L, .Longitude = 15.0L}},
    };
    for (const auto& c : cases) {
        std::string line = "row";
        EXPECT_FALSE(batch::AppendCurrentSheetColumnsNear(line, sjtsk, c.Near, Reach, false))
            << c.What;
        EXPECT_EQ(line, "row") << c.What;
    }
    // And away from every edge the columns are given.
    std::string line = "row";
    const geodesy::Etrs89Position inside = fromTm33(758123.4567L, 5515203.1234L);
    EXPECT_TRUE(batch::AppendCurrentSheetColumnsNear(line, sjtsk, inside, Reach, false));
    EXPECT_EQ(line, ExactColumns(sjtsk, inside, false));
}

} // namespace
