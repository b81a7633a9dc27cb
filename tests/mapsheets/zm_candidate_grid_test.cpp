// The candidate grid of each ZM series against the exact test of every sheet of the series: a
// cell lists every sheet that accepts a point of it, and a sole cell's points lie on its one
// sheet and on no other.
#include "mapsheets/zm_series_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <random>
#include <vector>

namespace mapsheets {
namespace {

class EveryZmSeriesGrid : public ::testing::TestWithParam<MapSeries> {};

// Positions of the sheets that accept the point, by the exact test of every sheet whose widened
// box holds it (the others cannot: zm_series_search_test).
std::vector<std::size_t> AcceptingSheets(const ZmSeriesIndex& index, std::size_t sheets,
                                         const PlanePoint& point) {
    const long double margin = ZmBoxMargin(index.Series());
    const long double tolerance = ZmEdgeTolerance(index.Series());
    std::vector<std::size_t> accepting;
    for (std::size_t k = 0; k < sheets; ++k) {
        const ZmSheetShape& shape = index.ShapeAt(k);
        if (HoldsWidened(shape.Box, margin, point) &&
            PassesZmEdges(shape.Edges, tolerance, point)) {
            accepting.push_back(k);
        }
    }
    return accepting;
}

// Random points over and around sheets spread through the series, up to a grid cell (a fifth
// or a tenth of the scale denominator in metres) outside their corner boxes.
TEST_P(EveryZmSeriesGrid, ListsEveryAcceptingSheetAndSoleCellsTheirSheetAlone) {
    const MapSeries series = GetParam();
    const ZmSeriesIndex index(series);
    const std::size_t sheets = ZmSheetsOf(series).size();
    const std::size_t stride = std::max<std::size_t>(1, sheets / 400);
    const long double around = ScaleOf(series) / 5.0L;
    std::mt19937_64 random(static_cast<std::uint64_t>(series));
    const auto unit = [&random] { return static_cast<long double>(random()) * 0x1p-64L; };
    int sole = 0;
    int listed = 0;
    for (std::size_t sheet = 0; sheet < sheets; sheet += stride) {
        const CornerBox& box = index.ShapeAt(sheet).Box;
        for (int k = 0; k < 25; ++k) {
            const PlanePoint p{
                .X = box.MinX - around + (box.MaxX - box.MinX + 2.0L * around) * unit(),
                .Y = box.MinY - around + (box.MaxY - box.MinY + 2.0L * around) * unit()};
            const ZmCandidates candidates = index.CandidatesAt(p);
            const std::vector<std::size_t> accepting = AcceptingSheets(index, sheets, p);
            for (const std::size_t k : accepting) {
                ASSERT_NE(std::find(candidates.Sheets.begin(), candidates.Sheets.end(), k),
                          candidates.Sheets.end())
                    << "sheet " << k << " not listed at X " << p.X << ", Y " << p.Y;
            }
            if (candidates.Sole) {
                ASSERT_EQ(accepting, std::vector<std::size_t>{candidates.Sheets.front()})
                    << "sole cell at X " << p.X << ", Y " << p.Y;
                ++sole;
            }
            listed += accepting.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(sole, listed / 10);
}

// The corners of the quadrilateral of the points a sheet accepts: where the edge lines moved
// out by the tolerance meet, west and south at Sw, west and north at Nw, north and east at Ne,
// south and east at Se.
std::array<PlanePoint, 4> AcceptedCorners(const ZmEdges& edges, long double tolerance) {
    std::array<Line, 4> moved{};
    for (std::size_t k = 0; k < 4; ++k) {
        const Line& l = edges[k].L;
        moved[k] = {l.a, l.b, l.c + EdgeSideSigns[k] * tolerance * edges[k].Norm};
    }
    const auto meet = [&moved](std::size_t i, std::size_t j) {
        const Line& p = moved[i];
        const Line& q = moved[j];
        const long double determinant = p.a * q.b - p.b * q.a;
        return PlanePoint{.X = (p.b * q.c - q.b * p.c) / determinant,
                          .Y = (q.a * p.c - p.a * q.c) / determinant};
    };
    return {meet(0, 1), meet(0, 2), meet(2, 3), meet(1, 3)};
}

// No sole cell meets the points of a sheet other than its own. A sole cell's corners, taken a
// micrometre inside it, lie on its sheet alone, and no corner of another sheet's accepted
// quadrilateral lies in it: as both are convex and each quadrilateral is larger than a cell,
// no other sheet accepts a point of the cell. (Its own sheet, convex too, holds all of it.)
TEST_P(EveryZmSeriesGrid, SoleCellsMeetNoOtherSheet) {
    const MapSeries series = GetParam();
    const ZmSeriesIndex index(series);
    const ZmCandidateGrid& grid = index.Candidates();
    const std::size_t sheets = ZmSheetsOf(series).size();
    constexpr long double in = 1e-6L; // metres
    int sole = 0;
    for (std::size_t cell = 0; cell < grid.CellCount(); ++cell) {
        const ZmCandidates candidates = grid.CandidatesOf(cell);
        if (!candidates.Sole) {
            continue;
        }
        ++sole;
        const CornerBox box = grid.CellBox(cell);
        for (const PlanePoint& corner : {PlanePoint{.X = box.MinX + in, .Y = box.MinY + in},
                                         PlanePoint{.X = box.MinX + in, .Y = box.MaxY - in},
                                         PlanePoint{.X = box.MaxX - in, .Y = box.MinY + in},
                                         PlanePoint{.X = box.MaxX - in, .Y = box.MaxY - in}}) {
            ASSERT_EQ(AcceptingSheets(index, sheets, corner),
                      std::vector<std::size_t>{candidates.Sheets.front()})
                << "cell " << cell << " corner X " << corner.X << ", Y " << corner.Y;
        }
    }
    EXPECT_GT(sole, 0);
    for (std::size_t sheet = 0; sheet < sheets; ++sheet) {
        for (const PlanePoint& corner :
             AcceptedCorners(index.ShapeAt(sheet).Edges, ZmEdgeTolerance(series))) {
            const ZmCandidates candidates = grid.At(corner);
            ASSERT_FALSE(candidates.Sole && candidates.Sheets.front() != sheet)
                << "sheet " << sheet << " reaches into a sole cell at X " << corner.X << ", Y "
                << corner.Y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zm, EveryZmSeriesGrid, ::testing::Values(Zm200, Zm100, Zm50, Zm25, Zm10));

} // namespace
} // namespace mapsheets
