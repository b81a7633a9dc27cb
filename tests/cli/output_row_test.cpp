#include "cli/output_row.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using mapsheets::ResultOf;

// The S-JTSK point at longitude 15, latitude 50, with sheets made up for the columns: ZM 1:200
// 000 and 1:10 000 (a merged sheet measured on its partner, hence a negative Z) and SMO-5.
// ZM 1:100 000 holds a stale slot above its Count, which must not show.
class RowTest : public testing::Test {
protected:
    RowTest() {
        point.X = 1058218.922L;
        point.Y = 703110.915L;
        point.Longitude = "  15° 00' 00.00\"";
        point.Latitude = "  50° 00' 00.00\"";
        Sheet(mapsheets::Zm200, "12", 239.494L, 190.004L, 189.0L);
        Sheet(mapsheets::Zm10, "11-11-23 + 11-11-22", -3.457L, 12.5L, 11.0L);
        Sheet(mapsheets::Smo5, "PRAHA 3-7", 250.0L, 999.0L, 200.0L);
        ResultOf(point.Sheets, mapsheets::Zm100).Names[0] = "stale";
    }

    void Sheet(mapsheets::MapSeries series, const std::string& name, long double fromWest,
               long double aboveSouth, long double fromSouth) {
        mapsheets::reclist& sheets = ResultOf(point.Sheets, series);
        sheets.Count = 1;
        sheets.Names[0] = name;
        sheets.FromWest[0] = fromWest;
        sheets.AboveSouth[0] = aboveSouth;
        sheets.FromSouth[0] = fromSouth;
    }

    static constexpr const char* ExportFields =
        "15°00'00.00\",50°00'00.00\",1058218.922,703110.915,-703110.915,-1058218.922";
    sjtsk::ConvertedPoint point{};
};

TEST_F(RowTest, PlainRowIsTheExportLine) {
    EXPECT_EQ(sjtsk::RowText(point, false), ExportFields);
}

TEST_F(RowTest, FullRowAddsHeightAndFirstSheetOfEachSeries) {
    const std::string sheets = ",12,239.49,190.00"
                               ",,,,,,,,," // ZM 1:100 000, 1:50 000, 1:25 000: none
                               ",11-11-23 + 11-11-22,-3.46,12.50"
                               ",PRAHA 3-7,250.00,200.00";
    EXPECT_EQ(sjtsk::RowText(point, true), std::string(ExportFields) + "," + sheets);
    point.Height = -44.7954L;
    EXPECT_EQ(sjtsk::RowText(point, true), std::string(ExportFields) + ",-44.795" + sheets);
}

TEST_F(RowTest, WindowsLineIsCodePage1250WithCrLf) {
    ResultOf(point.Sheets, mapsheets::Smo5).Names[0] = "ČESKÉ BUDĚJOVICE 1-1";
    const std::string bytes = sjtsk::EncodedLine(sjtsk::RowText(point, true), true);
    EXPECT_EQ(bytes.substr(0, 26), "15\xB0"
                                   "00'00.00\",50\xB0"
                                   "00'00.00\",");
    EXPECT_TRUE(bytes.ends_with(",\xC8"
                                "ESK\xC9 BUD\xCC"
                                "JOVICE 1-1,250.00,200.00\r\n"));
    EXPECT_EQ(bytes.find('\n'), bytes.size() - 1);
}

TEST(EncodedLineTest, Utf8LineEndsInLineFeedOnly) {
    EXPECT_EQ(sjtsk::EncodedLine("50°", false), "50\xC2\xB0\n");
    EXPECT_EQ(sjtsk::EncodedLine("50°", true), "50\xB0\r\n");
}

TEST(HeaderTest, PlainAndFull) {
    EXPECT_EQ(sjtsk::HeaderText(false), "ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView");
    EXPECT_EQ(sjtsk::HeaderText(true),
              "ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView, H, "
              "ZM200, ZM200_Z, ZM200_J, ZM100, ZM100_Z, ZM100_J, ZM50, ZM50_Z, ZM50_J, "
              "ZM25, ZM25_Z, ZM25_J, ZM10, ZM10_Z, ZM10_J, SMO5, SMO5_Z, SMO5_J");
}

} // namespace
