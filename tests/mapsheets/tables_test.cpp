// Invariants of the constant sheet tables.
#include "mapsheets/merged_sheet_pairs.h"
#include "mapsheets/smo5_block_table.h"
#include "mapsheets/zm_corner_table.h"
#include "mapsheets/zm_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace mapsheets {
namespace {

// Checks the constant sheet tables for properties that code using them can build on: distinct
// entries, values on a regular lattice, well-formed designations and rows in geographic order.
// Some tests scan a whole table, while others compare a few fixed entries to pin down numbering,
// argument order and text encoding. The tests share no mutable state, so they can run in any
// order.
TEST(Smo5Tables, BlocksHaveDistinctNamesAndOrigins) {
    std::set<std::string_view> names(Smo5TownNames.begin(), Smo5TownNames.end());
    EXPECT_EQ(names.size(), 203u);
    std::set<std::pair<long double, long double>> origins;
    for (const Smo5Origin& o : Smo5BlockTable) {
        origins.insert({o.Y0, o.X0});
    }
    EXPECT_EQ(origins.size(), 203u);
}

TEST(Smo5Tables, OriginsLieOnTheBlockLattice) {
    for (int block = 1; block <= Smo5BlockCount; ++block) {
        const Smo5Origin& o = Smo5BlockOrigin(block);
        SCOPED_TRACE(block);
        // fmodl is exact, so comparing with zero needs no tolerance. Block 135, for example, has
        // Y0 725 = 29 x 25 and X0 1040 = 52 x 20.
        EXPECT_EQ(fmodl(o.Y0, 25.0L), 0.0L);
        EXPECT_EQ(fmodl(o.X0, 20.0L), 0.0L);
        EXPECT_GE(o.Y0, 425.0L);
        EXPECT_LE(o.Y0, 900.0L);
        EXPECT_GE(o.X0, 920.0L);
        EXPECT_LE(o.X0, 1220.0L);
    }
}

TEST(Smo5Tables, NamesAreUtf8WithCzechAndSlovakLetters) {
    // The expected bytes are written as escapes, so the test does not depend on the encoding of
    // the source: C5 A0 is the two-byte form of U+0160.
    EXPECT_EQ(Smo5TownName(1), "A\xC5\xA0");
    EXPECT_EQ(Smo5TownName(106), "MORAVSK\xC3\x9D SV\xC3\x84T\xC3\x9D J\xC3\x81N");
    EXPECT_EQ(Smo5TownName(135), "PRAHA");
    EXPECT_EQ(Smo5TownName(180), "\xC3\x9AST\xC3\x8D NAD LABEM");
    EXPECT_EQ(Smo5TownName(203), "\xC5\xBDLUTICE");
    EXPECT_EQ(Smo5BlockOrigin(135).Y0, 725.0L);
    EXPECT_EQ(Smo5BlockOrigin(135).X0, 1040.0L);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "NN-QQ-LL" naming an existing 1:10 000 sheet.
bool IsZm10Designation(std::string_view text) {
    // The length test comes first, as it makes the fixed positions read here and below valid; the
    // digit test then keeps malformed text from the parser.
    if (text.size() != 8 || text[2] != '-' || text[5] != '-') {
        return false;
    }
    for (int i : {0, 1, 3, 4, 6, 7}) {
        if (!IsDigit(text[i])) {
            return false;
        }
    }
    const ZmSheetNumber n = ParseZm10Designation(text);
    return IsZm200Sheet(n.N200) && n.Q100 >= 1 && n.Q100 <= 4 && n.Q50 >= 1 && n.Q50 <= 4 &&
           n.Last >= 1 && n.Last <= 25;
}

TEST(MergedSheetPairsTable, PairsAreDistinctZm10SheetsAndNoPartnerIsMergedAgain) {
    std::set<std::string_view> firsts;
    for (const MergedSheetPair& pair : MergedSheetPairs) {
        firsts.insert(pair.Sheet);
        EXPECT_TRUE(IsZm10Designation(pair.Sheet)) << pair.Sheet;
        EXPECT_TRUE(IsZm10Designation(pair.MergedInto)) << pair.MergedInto;
    }
    EXPECT_EQ(firsts.size(), 25u);
    // Needs its own pass, since a partner can be judged only once all first members are in the
    // set. With no chains, one lookup gives the final sheet.
    for (const MergedSheetPair& pair : MergedSheetPairs) {
        EXPECT_EQ(firsts.count(pair.MergedInto), 0u) << pair.MergedInto;
    }
}

TEST(ZmCornerTableGrid, UnusedNodesAreZeroAndXGrowsEastwardAlongEveryRow) {
    for (auto [row, column] : {std::pair{0, 6}, {0, 7}, {4, 1}}) {
        EXPECT_EQ(ZmCornerTable.X(row, column), 0.0L);
        EXPECT_EQ(ZmCornerTable.Y(row, column), 0.0L);
    }
    for (int row = 0; row <= 4; ++row) {
        const int first = row == 4 ? 2 : 1;
        const int last = row == 0 ? 5 : 7;
        // Stops one short of last because each step compares a node with its eastern neighbour:
        // row 0 covers columns 1 to 5, row 4 columns 2 to 7.
        for (int column = first; column < last; ++column) {
            EXPECT_LT(ZmCornerTable.X(row, column), ZmCornerTable.X(row, column + 1));
            EXPECT_GT(ZmCornerTable.Y(row, column), ZmCornerTable.Y(row, column + 1));
        }
    }
}

TEST(ZmCornerTableGrid, IndexedByRowFromZeroAndColumnFromOne) {
    EXPECT_EQ(ZmCornerTable.Y(1, 2), 816140.330L);
    EXPECT_EQ(ZmCornerTable.X(1, 2), 999206.325L);
    EXPECT_EQ(ZmCornerTable.Y(2, 3), 731662.295L);
    EXPECT_EQ(ZmCornerTable.X(2, 3), 1087620.699L);
    EXPECT_EQ(ZmCornerTable.X(0, 1), 909652.427L);
    EXPECT_EQ(ZmCornerTable.Y(4, 7), 358067.842L);
}

TEST(FindMergedPartner, OnlyFirstMembersOfThePairsHaveAPartner) {
    const MergedPartner hit = FindMergedPartner("16-33-21");
    EXPECT_TRUE(hit.Found);
    EXPECT_EQ(hit.Partner, "26-11-01");
    for (const char* text : {"11-11-23", "11-11-2", "11", "11-112"}) {
        const MergedPartner miss = FindMergedPartner(text);
        EXPECT_FALSE(miss.Found) << text;
        EXPECT_TRUE(miss.Partner.empty()) << text;
    }
}

} // namespace
} // namespace mapsheets
