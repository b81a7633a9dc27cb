// The geometric facts the indexed sheet search relies on (zm_series_search.cpp,
// smo5_lattice.h), checked over every sheet.
#include "mapsheets/corner_box.h"
#include "mapsheets/edge_side_signs.h"
#include "mapsheets/series_scale.h"
#include "mapsheets/sheet_frame.h"
#include "mapsheets/smo5_block_table.h"
#include "mapsheets/smo5_lattice.h"
#include "mapsheets/smo5_sheet.h"
#include "mapsheets/zm_frame.h"
#include "mapsheets/zm_series_search.h"
#include "mapsheets/zm_sheet_boxes.h"
#include "mapsheets/zm_sheet_list.h"

#include "geodesy/angles.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>

namespace mapsheets {
namespace {

struct Vector {
    long double X, Y;
};

// Corners in ring order and the edge lines between them as the exact test builds them: edge
// k of EdgeSideSigns joins corners EdgeEnds[k].
constexpr std::array<std::array<std::size_t, 2>, 4> EdgeEnds = {{{0, 1}, {0, 3}, {1, 2}, {2, 3}}};

std::array<FramePoint, 4> Corners(const Frame& f) {
    return {f.Sw, f.Nw, f.Ne, f.Se};
}

Line EdgeLine(const Frame& f, std::size_t k) {
    const std::array<FramePoint, 4> c = Corners(f);
    const FramePoint& a = c[EdgeEnds[k][0]];
    const FramePoint& b = c[EdgeEnds[k][1]];
    return LineThrough(a.X, a.Y, b.X, b.Y);
}

// Unit vector along which the signed distance from edge k decreases: out of the sheet.
Vector OutwardNormal(const Frame& f, std::size_t k) {
    const Line line = EdgeLine(f, k);
    const long double norm = sqrtl(line.a * line.a + line.b * line.b);
    return {-EdgeSideSigns[k] * line.a / norm, -EdgeSideSigns[k] * line.b / norm};
}

class EveryZmSeries : public ::testing::TestWithParam<MapSeries> {};

// Every corner lies on the inner side of the two edges it is not on (and on the two it is
// on): the sheet is convex and EdgeSideSigns names its inner sides.
TEST_P(EveryZmSeries, SheetsAreConvexWithTheInnerSidesOfEdgeSideSigns) {
    const MapSeries series = GetParam();
    for (const ZmSheetNumber& number : ZmSheetsOf(series)) {
        const Frame f = ComputeZmFrame(number, series);
        const std::array<FramePoint, 4> corners = Corners(f);
        for (std::size_t k = 0; k < 4; ++k) {
            const Line line = EdgeLine(f, k);
            for (std::size_t c = 0; c < 4; ++c) {
                const long double d = SignedDistance(line, corners[c].Y, corners[c].X);
                if (c == EdgeEnds[k][0] || c == EdgeEnds[k][1]) {
                    ASSERT_LT(fabsl(d), 1e-9L) << ZmDesignation(number, series);
                } else {
                    ASSERT_EQ(geodesy::Sign(d), EdgeSideSigns[k])
                        << ZmDesignation(number, series) << " edge " << k << " corner " << c;
                    ASSERT_GT(fabsl(d), 1000.0L) << ZmDesignation(number, series);
                }
            }
        }
    }
}

// The points the exact test accepts form the sheet with every edge line moved out by the
// tolerance t. Each corner of that quadrilateral is the sheet's corner moved by t w, where w
// is one metre outward from both edges of the corner; |w| at most 2 in X and in Y keeps every
// accepted point within 2 t of the corner box, inside the search's margin.
TEST_P(EveryZmSeries, AcceptedPointsLieWithinTwiceTheToleranceOfTheCornerBox) {
    const MapSeries series = GetParam();
    const long double tolerance = ScaleOf(series) * ZmEdgeTolerancePerScale;
    ASSERT_GE(ZmBoxMargin(series), 2 * tolerance + 1e-6L);
    // The two edges of each corner, by corner in ring order.
    constexpr std::array<std::array<std::size_t, 2>, 4> cornerEdges = {
        {{0, 1}, {0, 2}, {2, 3}, {1, 3}}};
    for (const ZmSheetNumber& number : ZmSheetsOf(series)) {
        const Frame f = ComputeZmFrame(number, series);
        for (const auto& edges : cornerEdges) {
            const Vector n1 = OutwardNormal(f, edges[0]);
            const Vector n2 = OutwardNormal(f, edges[1]);
            const long double c = n1.X * n2.X + n1.Y * n2.Y;
            const Vector w{(n1.X + n2.X) / (1 + c), (n1.Y + n2.Y) / (1 + c)};
            ASSERT_LE(fabsl(w.X), 2.0L) << ZmDesignation(number, series);
            ASSERT_LE(fabsl(w.Y), 2.0L) << ZmDesignation(number, series);
        }
    }
}

// A quarter's or a cell's corners lie in the corner box of the sheet it was cut from (exactly,
// though the margin's 1 mm for rounding would allow for less): the series nest, and a sheet's
// widened box holds every point its sub-sheets accept.
class EveryCutZmSeries : public ::testing::TestWithParam<MapSeries> {};

TEST_P(EveryCutZmSeries, CornersLieInTheBoxOfTheSheetTheyWereCutFrom) {
    const MapSeries series = GetParam();
    const MapSeries parentSeries = series == Zm10 ? Zm50 : static_cast<MapSeries>(series - 1);
    const ZmSheetBoxes boxes;
    for (ZmSheetNumber number : ZmSheetsOf(series)) {
        const Frame f = ComputeZmFrame(number, series);
        ZmSheetNumber parent = number;
        (series == Zm100 ? parent.Q100 : series == Zm50 ? parent.Q50 : parent.Last) = 0;
        const CornerBox& box = boxes.Of(parentSeries, parent);
        for (const FramePoint& corner : Corners(f)) {
            ASSERT_TRUE(HoldsWidened(box, 0.0L, corner.X, corner.Y))
                << ZmDesignation(number, series);
        }
    }
}

TEST_P(EveryZmSeries, IndexHoldsTheCornerBoxOfEachSheet) {
    const MapSeries series = GetParam();
    const ZmSheetBoxes boxes;
    for (const ZmSheetNumber& number : ZmSheetsOf(series)) {
        const CornerBox want = CornerBoxOf(ComputeZmFrame(number, series));
        const CornerBox& got = boxes.Of(series, number);
        ASSERT_TRUE(want.MinX == got.MinX && want.MaxX == got.MaxX && want.MinY == got.MinY &&
                    want.MaxY == got.MaxY)
            << ZmDesignation(number, series);
    }
}

INSTANTIATE_TEST_SUITE_P(Zm, EveryZmSeries, ::testing::Values(Zm200, Zm100, Zm50, Zm25, Zm10));
INSTANTIATE_TEST_SUITE_P(Zm, EveryCutZmSeries, ::testing::Values(Zm100, Zm50, Zm25, Zm10));

TEST(ZmSheetsOf, CountsOfTheFiveSeries) {
    EXPECT_EQ(ZmSheetsOf(Zm200).size(), 20u);
    EXPECT_EQ(ZmSheetsOf(Zm100).size(), 80u);
    EXPECT_EQ(ZmSheetsOf(Zm50).size(), 320u);
    EXPECT_EQ(ZmSheetsOf(Zm25).size(), 1280u);
    EXPECT_EQ(ZmSheetsOf(Zm10).size(), 8000u);
}

// Each cell of the lattice holds at most one sheet, whose frame is that cell, and every one of
// the 20 300 sheets sits in some cell.
TEST(Smo5Lattice, EverySheetIsTheCellItSitsIn) {
    const Smo5LatticeExtent extent = Smo5Extent();
    int sheets = 0;
    for (std::int32_t column = extent.FirstColumn - 1; column <= extent.LastColumn + 1; ++column) {
        for (std::int32_t row = extent.FirstRow - 1; row <= extent.LastRow + 1; ++row) {
            const std::optional<Smo5Sheet> sheet = Smo5SheetAtCell(column, row);
            if (!sheet) {
                continue;
            }
            ++sheets;
            const Frame f = Smo5SheetFrame(*sheet);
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

} // namespace
} // namespace mapsheets
