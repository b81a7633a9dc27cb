// ZM sheets: their designations, the sheets of a series, and their corners from the 1:200 000
// grid by quartering and the 5 x 5 split.
#include "mapsheets/zm_sheet.h"

#include "mapsheets/zm_corner_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>

namespace mapsheets {
namespace {

// Checks how a four-part sheet number turns into a designation, how many sheets each series has,
// and where the corners of a sheet fall. The corner cases go through one parameterized test, fed
// both with literal millimetre values and with nodes read from the corner table. The last two
// tests need no stored coordinates: they compare computed frames with each other, so they check
// that sheets fit together rather than where they lie.
TEST(ZmDesignation, FormsOfTheFiveSeries) {
    const ZmSheetNumber number{1, 4, 3, 9};
    EXPECT_EQ(ZmDesignation(number, Zm200), "01");
    EXPECT_EQ(ZmDesignation(number, Zm100), "01-4");
    EXPECT_EQ(ZmDesignation(number, Zm50), "01-43");
    EXPECT_EQ(ZmDesignation(number, Zm25), "01-439");
    EXPECT_EQ(ZmDesignation(number, Zm10), "01-43-09");
    EXPECT_EQ(ZmDesignation({35, 4, 4, 25}, Zm10), "35-44-25");
}

TEST(ZmDesignation, Zm10TextReadsBackIntoTheSameNumber) {
    for (const ZmSheetNumber number : {ZmSheetNumber{11, 1, 1, 23}, ZmSheetNumber{2, 3, 1, 5}}) {
        EXPECT_EQ(ParseZm10Designation(ZmDesignation(number, Zm10)), number);
    }
}

// Each quartering multiplies the count by four: 20, 80, 320, 1280. Zm10 does not continue from
// Zm25 but splits each Zm50 sheet into 25 cells, 320 x 25 = 8000.
TEST(ZmSheetsOf, CountsOfTheFiveSeries) {
    EXPECT_EQ(ZmSheetsOf(Zm200).size(), 20u);
    EXPECT_EQ(ZmSheetsOf(Zm100).size(), 80u);
    EXPECT_EQ(ZmSheetsOf(Zm50).size(), 320u);
    EXPECT_EQ(ZmSheetsOf(Zm25).size(), 1280u);
    EXPECT_EQ(ZmSheetsOf(Zm10).size(), 8000u);
}

// Corners of sheets inside 1:200 000 sheet 12, to the millimetre. Source: this program's own
// results, the corner table quartered and split; the tests below check that the cuts tile their
// sheet and share its corners.
struct CornerCase {
    // Parts the series does not use are 0, as in {12, 2, 1, 0} for a Zm50 sheet.
    ZmSheetNumber number;
    MapSeries series;
    std::array<PlanePoint, 4> corners; // Nw, Ne, Sw, Se; metres, to the millimetre
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CornerCase; the parameter is then shown as a designation instead of raw bytes.
void PrintTo(const CornerCase& c, std::ostream* os) {
    *os << ZmDesignation(c.number, c.series);
}

class ZmFrameCorners : public ::testing::TestWithParam<CornerCase> {};

TEST_P(ZmFrameCorners, MatchToTheMillimetre) {
    const CornerCase c = GetParam();
    const Frame f = ComputeZmFrame(c.number, c.series);
    // Must keep the order of CornerCase::corners, because the loop pairs the two arrays by index.
    const std::array<PlanePoint, 4> got = {f.Nw, f.Ne, f.Sw, f.Se};
    for (std::size_t k = 0; k < got.size(); ++k) {
        SCOPED_TRACE(k);
        // Half a millimetre is the most that rounding to three decimals can move an expected
        // value.
        EXPECT_NEAR(got[k].Y, c.corners[k].Y, 0.0005L);
        EXPECT_NEAR(got[k].X, c.corners[k].X, 0.0005L);
    }
}

// The cases nest, so they can be checked against each other. The north-west corner of 12-21 is the
// middle of the north edge of 12: X (999206.325 + 1012255.841) / 2 = 1005731.083. Zm10 cell 5 ends
// the first row of 12-21 and so repeats its north-east corner.
INSTANTIATE_TEST_SUITE_P(Sheet12, ZmFrameCorners,
                         ::testing::Values(CornerCase{{12, 0, 0, 0},
                                                      Zm200,
                                                      {{{.X = 999206.325L, .Y = 816140.330L},
                                                        {.X = 1012255.841L, .Y = 721838.951L},
                                                        {.X = 1074406.693L, .Y = 827152.347L},
                                                        {.X = 1087620.699L, .Y = 731662.295L}}}},
                                           CornerCase{{12, 2, 1, 0},
                                                      Zm50,
                                                      {{{.X = 1005731.083L, .Y = 768989.641L},
                                                        {.X = 1008993.462L, .Y = 745414.296L},
                                                        {.X = 1024551.736L, .Y = 771594.061L},
                                                        {.X = 1027824.396L, .Y = 747944.424L}}}},
                                           CornerCase{{12, 2, 1, 3},
                                                      Zm25,
                                                      {{{.X = 1015141.410L, .Y = 770291.851L},
                                                        {.X = 1016775.169L, .Y = 758485.605L},
                                                        {.X = 1024551.736L, .Y = 771594.061L},
                                                        {.X = 1026188.066L, .Y = 759769.242L}}}},
                                           CornerCase{{12, 2, 1, 5},
                                                      Zm10,
                                                      {{{.X = 1008340.986L, .Y = 750129.365L},
                                                        {.X = 1008993.462L, .Y = 745414.296L},
                                                        {.X = 1012106.762L, .Y = 750638.362L},
                                                        {.X = 1012759.649L, .Y = 745920.321L}}}}));

PlanePoint Node(int row, int column) {
    return {.X = ZmCornerTable.X(row, column), .Y = ZmCornerTable.Y(row, column)};
}

// Sheet 01 spans rows 0-1 and columns 1-2 of the table, sheet 35 rows 3-4 and columns 5-6: the
// tens digit gives the north row and the units digit the west column.
INSTANTIATE_TEST_SUITE_P(
    GridEnds, ZmFrameCorners,
    ::testing::Values(
        CornerCase{{1, 0, 0, 0}, Zm200, {{Node(0, 1), Node(0, 2), Node(1, 1), Node(1, 2)}}},
        CornerCase{{35, 0, 0, 0}, Zm200, {{Node(3, 5), Node(3, 6), Node(4, 5), Node(4, 6)}}}));

TEST(ZmFrame, Zm10CornerCellsShareTheCornersOfTheirZm50Sheet) {
    const ZmSheetNumber sheet50{12, 2, 1, 0};
    const Frame whole = ComputeZmFrame(sheet50, Zm50);
    const Frame cell1 = ComputeZmFrame({12, 2, 1, 1}, Zm10);
    EXPECT_EQ(cell1.Nw.Y, whole.Nw.Y); // no step taken: exact
    EXPECT_EQ(cell1.Nw.X, whole.Nw.X);
    // Five times 0.2 is not exactly 1: within rounding only.
    const Frame cell21 = ComputeZmFrame({12, 2, 1, 21}, Zm10);
    // Cells run in rows of five from the north-west, so 21 and 25 are the two ends of the south
    // row.
    const Frame cell25 = ComputeZmFrame({12, 2, 1, 25}, Zm10);
    // EXPECT_NEAR compares as double, whose spacing at these coordinates is about 1.2e-10, so 1e-9
    // leaves room for a few rounding steps.
    EXPECT_NEAR(cell21.Sw.Y, whole.Sw.Y, 1e-9L);
    EXPECT_NEAR(cell21.Sw.X, whole.Sw.X, 1e-9L);
    EXPECT_NEAR(cell25.Se.Y, whole.Se.Y, 1e-9L);
    EXPECT_NEAR(cell25.Se.X, whole.Se.X, 1e-9L);
}

TEST(ZmFrame, Zm10CellsTileTheirZm50Sheet) {
    // Neighbouring cells share their common corners, so the 25 cells leave no gap.
    for (int cell = 1; cell <= 25; ++cell) {
        // The cast is required: braces do not allow narrowing from a non-constant int.
        const Frame f = ComputeZmFrame({12, 2, 1, static_cast<std::uint8_t>(cell)}, Zm10);
        SCOPED_TRACE(cell);
        // Multiples of five end a row and have no eastern neighbour in this sheet.
        if (cell % 5 != 0) {
            const Frame east =
                ComputeZmFrame({12, 2, 1, static_cast<std::uint8_t>(cell + 1)}, Zm10);
            EXPECT_NEAR(f.Ne.Y, east.Nw.Y, 1e-9L);
            EXPECT_NEAR(f.Se.X, east.Sw.X, 1e-9L);
        }
        // Adding five gives the cell directly south, 12 to 17; cells 21 to 25 form the last row.
        if (cell <= 20) {
            const Frame south =
                ComputeZmFrame({12, 2, 1, static_cast<std::uint8_t>(cell + 5)}, Zm10);
            EXPECT_NEAR(f.Sw.Y, south.Nw.Y, 1e-9L);
            EXPECT_NEAR(f.Se.X, south.Ne.X, 1e-9L);
        }
    }
}

} // namespace
} // namespace mapsheets
