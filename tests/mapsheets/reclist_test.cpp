// A reclist holds four sheets; a fifth fails the lookup instead of writing past the arrays.
#include "mapsheets/reclist.h"

#include <gtest/gtest.h>

#include <string>

namespace mapsheets {
namespace {

TEST(ClaimNextSlot, FillsSlotsOneToFourInOrder) {
    reclist found;
    for (std::size_t expected = 0; expected < 4; ++expected) {
        EXPECT_EQ(ClaimNextSlot(found), expected);
        EXPECT_EQ(found.Count, static_cast<std::int32_t>(expected + 1));
    }
}

TEST(ClaimNextSlot, FifthSheetThrowsAndLeavesTheRecordFull) {
    reclist found;
    found.Count = 4;
    try {
        ClaimNextSlot(found);
        FAIL() << "no SheetOverflow";
    } catch (const SheetOverflow& e) {
        EXPECT_NE(std::string(e.what()).find("room for 4"), std::string::npos) << e.what();
    }
    EXPECT_EQ(found.Count, 4);
}

} // namespace
} // namespace mapsheets
