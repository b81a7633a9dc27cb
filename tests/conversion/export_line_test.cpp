#include "conversion/export_line.h"

#include "conversion/angle_text.h"
#include "conversion/chain.h"
#include "conversion/number_format.h"
#include "conversion/windows1250.h"
#include "geodesy/angles.h"
#include "geodesy/krovak.h"

#include <gtest/gtest.h>

namespace trmap {
namespace {

// The output fields of the S-JTSK point 50 N, 15 E as the window fills them, with a full stop.
TEST(ExportLine, OfTheKnownPoint) {
    const ChainResult plane = RunCoordinateChain({15.0L, 50.0L, 0.0L}, InputSystem::Sjtsk);
    const std::string edit4 = FormatFixed(plane.Y, 20, 3);
    const std::string edit5 = FormatFixed(plane.X, 20, 3);
    EXPECT_EQ(edit4, "          703110.915");
    EXPECT_EQ(edit5, "         1058218.922");
    // The plane point rounded as the window shows it, back to the geographic texts.
    const trmap::DmsTexts texts = trmap::KrovakInverseTexts(plane.X, plane.Y);

    const std::string line = ExportLine(texts.Longitude, texts.Latitude, edit5, edit4);
    EXPECT_EQ(line, "15\u00B000'00.00\",50\u00B000'00.00\",1058218.922,703110.915,-703110.915,"
                    "-1058218.922");
    EXPECT_EQ(Utf8ToWindows1250(line),
              "15\xB0"
              "00'00.00\",50\xB0"
              "00'00.00\",1058218.922,703110.915,-703110.915,-1058218.922");
}

TEST(ExportLine, RemovesEverySpaceAndNegatesAsText) {
    EXPECT_EQ(ExportLine(" a b ", "c", "  1.5", " 2 "), "ab,c,1.5,2,-2,-1.5");
    // Only the space is a blank.
    EXPECT_EQ(ExportLine("\t", "", "", ""), "\t,,,,-,-");
}

TEST(ExportHeader, IsTheColumnLine) {
    EXPECT_EQ(ExportHeader, "ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView");
}

} // namespace
} // namespace trmap
