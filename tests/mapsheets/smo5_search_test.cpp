// The SMO-5 search: sheet names, order across blocks, the strict 0.25 m margin.
#include "lookup.h"

#include "mapsheets/smo5_block_table.h"
#include "mapsheets/smo5_search.h"
#include "mapsheets/smo5_sheet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace mapsheets {
namespace {

using testing::Lookup;
using testing::NamesOf;

// Runs points through the sheet lookup and checks which SMO-5 sheets come back, in what order and
// at what distances in millimetres, then walks the whole lattice of cells to tie sheets, frames
// and distances together. The point cases cover the middle of a sheet, shared edges, a corner and
// both sides of the margin. The lattice tests go from a cell to its sheet with Smo5SheetAtCell and
// from the sheet to its corners with Smo5SheetFrame, so they hold only while these two agree on
// the numbering of columns and rows.
struct Smo5Case {
    const char* what;
    PlanePoint Point;                  // S-JTSK metres
    // UTF-8 bytes. Where a \x escape is followed by a letter from A to F, the literal has to be
    // split, as in the Č before ESK, or the letter would be read as part of the escape.
    std::vector<std::string> names;    // in search order
    // Runs parallel to names, as does fromSouth. A negative value means the point is beyond that
    // edge but still within the margin: 0.24 m west is -0.24 / 5 = -0.048 mm.
    std::vector<long double> fromWest; // mm, per name
    std::vector<long double> fromSouth;
};

void PrintTo(const Smo5Case& c, std::ostream* os) {
    *os << c.what;
}

class Smo5Search : public ::testing::TestWithParam<Smo5Case> {};

// Column decides before row, so the four-sheet corner gives 3-7, 3-8, 4-7, 4-8. The block decides
// before both: column 9 of block 22 precedes column 0 of block 135.
TEST_P(Smo5Search, FindsTheSheetsInBlockColumnRowOrder) {
    const Smo5Case c = GetParam();
    const reclist found = ResultOf(Lookup(c.Point), Smo5);
    // Stops the case on a mismatch, since the loop below indexes the found records by the
    // positions of the expected names. With no names expected, this is the whole check.
    ASSERT_EQ(NamesOf(found), c.names);
    for (std::size_t k = 0; k < c.names.size(); ++k) {
        EXPECT_NEAR(found.FromWest[k], c.fromWest[k], 1e-9L) << c.names[k];
        EXPECT_NEAR(found.FromSouth[k], c.fromSouth[k], 1e-9L) << c.names[k];
        EXPECT_TRUE(found.MergedInto[k].empty());
    }
}

// PRAHA is block 135 with origin Y0 = 725 km, X0 = 1040 km; PRAHA 3-7 spans Y 732 500 to
// 735 000 and X 1 054 000 to 1 056 000.
INSTANTIATE_TEST_SUITE_P(
    Praha, Smo5Search,
    ::testing::Values(Smo5Case{"centre of PRAHA 3-7",
                               {.X = 1055000.0L, .Y = 733750.0L},
                               {"PRAHA 3-7"},
                               {250.0L},
                               {200.0L}},
                      Smo5Case{"edge between columns 3 and 4",
                               {.X = 1055000.0L, .Y = 735000.0L},
                               {"PRAHA 3-7", "PRAHA 4-7"},
                               {0.0L, 500.0L},
                               {200.0L, 200.0L}},
                      Smo5Case{"edge between blocks 22 and 135",
                               {.X = 1055000.0L, .Y = 725000.0L},
                               {"\xC4\x8C"
                                "ESK\xC3\x9D BROD 9-7",
                                "PRAHA 0-7"},
                               {0.0L, 500.0L},
                               {200.0L, 200.0L}},
                      Smo5Case{"corner of four sheets, 0.2 m off",
                               {.X = 1055999.8L, .Y = 735000.2L},
                               {"PRAHA 3-7", "PRAHA 3-8", "PRAHA 4-7", "PRAHA 4-8"},
                               {-0.04L, -0.04L, 499.96L, 499.96L},
                               {0.04L, 400.04L, 0.04L, 400.04L}},
                      Smo5Case{"0.24 m west of PRAHA 3-7",
                               {.X = 1055000.0L, .Y = 735000.24L},
                               {"PRAHA 3-7", "PRAHA 4-7"},
                               {-0.048L, 499.952L},
                               {200.0L, 200.0L}},
                      Smo5Case{"0.25 m west of PRAHA 3-7",
                               {.X = 1055000.0L, .Y = 735000.25L},
                               {"PRAHA 4-7"},
                               {499.95L},
                               {200.0L}},
                      Smo5Case{
                          "outside every block", {.X = 1000000.0L, .Y = 300000.0L}, {}, {}, {}}),
    [](const ::testing::TestParamInfo<Smo5Case>& info) {
        // Numbered names, because the descriptions contain spaces and punctuation that GoogleTest
        // does not accept in a test name; PrintTo still shows the description.
        return "Case" + std::to_string(info.index);
    });

// The triple is block, column, row. From the block's origin, column 3 starts at Y 725 000 + 3 * 2
// 500 = 732 500 and row 7 at X 1 040 000 + 7 * 2 000 = 1 054 000.
TEST(Smo5SheetFrame, SheetMeasures500By400MillimetresAtItsScale) {
    const Frame f = Smo5SheetFrame({135, 3, 7});
    EXPECT_EQ(f.Ne.Y, 732500.0L);
    EXPECT_EQ(f.Ne.X, 1054000.0L);
    EXPECT_EQ(f.Sw.Y, 735000.0L);
    EXPECT_EQ(f.Sw.X, 1056000.0L);
    EXPECT_EQ(f.Centre.Y, 733750.0L);
    EXPECT_EQ(f.WestMid.X, 1055000.0L);
}

// Each cell of the lattice holds at most one sheet, whose frame is that cell, and every one of
// the 20 300 sheets sits in some cell.
TEST(Smo5Lattice, EverySheetIsTheCellItSitsIn) {
    const Smo5LatticeExtent extent = Smo5Extent();
    int sheets = 0;
    // Goes one cell beyond the extent on every side, so a sheet found just outside it would push
    // the count too high.
    for (std::int32_t column = extent.FirstColumn - 1; column <= extent.LastColumn + 1; ++column) {
        for (std::int32_t row = extent.FirstRow - 1; row <= extent.LastRow + 1; ++row) {
            const std::optional<Smo5Sheet> sheet = Smo5SheetAtCell(column, row);
            if (!sheet) {
                continue;
            }
            ++sheets;
            const Frame f = Smo5SheetFrame(*sheet);
            // A cell's number times its size is its east or north edge: PRAHA 3-7 is column 732
            // 500 / 2 500 = 293 and row 1 054 000 / 2 000 = 527. As different cells have different
            // edges, no sheet can be counted twice.
            ASSERT_EQ(f.Ne.Y, Smo5LatticeWidthY * column) << Smo5SheetName(*sheet);
            ASSERT_EQ(f.Sw.Y, Smo5LatticeWidthY * (column + 1)) << Smo5SheetName(*sheet);
            ASSERT_EQ(f.Ne.X, Smo5LatticeHeightX * row) << Smo5SheetName(*sheet);
            ASSERT_EQ(f.Sw.X, Smo5LatticeHeightX * (row + 1)) << Smo5SheetName(*sheet);
            ASSERT_TRUE(f.Nw.Y == f.Sw.Y && f.Nw.X == f.Ne.X && f.Se.Y == f.Ne.Y &&
                        f.Se.X == f.Sw.X)
                << Smo5SheetName(*sheet) << " is not axis-parallel";
        }
    }
    EXPECT_EQ(sheets, Smo5BlockCount * 100);
}

// The distances the search records, written for SMO-5's axis-parallel frames, are those of the
// general EdgeDistancesMm on the frame, bit for bit: at the corners, the edges' midpoints, the
// centre and the margin of every sheet.
TEST(Smo5EdgeDistances, AreThoseOfTheFrameBitForBit) {
    const Smo5LatticeExtent extent = Smo5Extent();
    // Metres south of the north edge. For Y they are stretched by 1.25, the ratio of 2 500 to 2
    // 000, so 1000 falls on the middle in both directions and 2000.2 becomes 2500.25, just past
    // the west edge.
    const std::array<long double, 7> shifts = {-0.25L,  -0.1L,    0.0L,   0.3L,
                                               1000.0L, 1999.75L, 2000.2L};
    for (std::int32_t column = extent.FirstColumn; column <= extent.LastColumn; ++column) {
        for (std::int32_t row = extent.FirstRow; row <= extent.LastRow; ++row) {
            const std::optional<Smo5Sheet> sheet = Smo5SheetAtCell(column, row);
            // The extent is a rectangle around all blocks, so a cell in it may have no sheet.
            if (!sheet) {
                continue;
            }
            const Frame f = Smo5SheetFrame(*sheet);
            for (const long double dX : shifts) {
                for (const long double dY : shifts) {
                    const PlanePoint p{.X = f.Ne.X + dX, .Y = f.Ne.Y + dY * 1.25L};
                    const EdgeDistances want = EdgeDistancesMm(f, Smo5, p);
                    const EdgeDistances got = Smo5EdgeDistancesMm(*sheet, p);
                    // Compares the 10 bytes that carry the value of an x87 extended long double;
                    // the rest of its storage is padding with no defined content. Unlike ==, this
                    // also tells -0 from +0. ASSERT ends the test at the first difference, which
                    // matters with 49 points on each of some 20 000 sheets.
                    ASSERT_TRUE(std::memcmp(&want.z, &got.z, 10) == 0 &&
                                std::memcmp(&want.j, &got.j, 10) == 0)
                        << Smo5SheetName(*sheet) << " " << dX << " " << dY;
                }
            }
        }
    }
}

} // namespace
} // namespace mapsheets
