// The ZM search: enumeration order, the 0.05 mm edge tolerance, merged sheets, and the
// geometric facts its index relies on, checked over every sheet.
#include "mapsheets/zm_series_search.h"

#include "geodesy/angles.h"
#include "lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace mapsheets {
namespace {

// The box of sheet `number` in the index of its series.
const CornerBox& BoxOf(const ZmSeriesIndex& index, const ZmSheetNumber& number) {
    return index.ShapeAt(PositionOf(index.Series(), number)).Box;
}

using testing::CornerMean;
using testing::Lookup;
using testing::NamesOf;

TEST(ZmSearch, CentreOfSheet12IsOnFourSheetsInEverySmallerSeries) {
    const PlanePoint centre = CornerMean(ComputeZmFrame({12, 0, 0, 0}, Zm200));
    const SheetResults results = Lookup(centre);
    const std::vector<std::vector<std::string>> expected = {
        {"12"},
        {"12-1", "12-2", "12-3", "12-4"},
        {"12-14", "12-23", "12-32", "12-41"},
        {"12-144", "12-233", "12-322", "12-411"},
        {"12-14-25", "12-23-21", "12-32-05", "12-41-01"},
    };
    for (int s = Zm200; s <= Zm10; ++s) {
        EXPECT_EQ(NamesOf(ResultOf(results, MapSeries(s))), expected[s - 1]) << "series " << s;
    }
    const reclist& zm200 = ResultOf(results, Zm200);
    EXPECT_NEAR(zm200.FromWest[0], 239.49L, 0.005L);
    EXPECT_NEAR(zm200.AboveSouth[0], 190.00L, 0.005L);
    EXPECT_NEAR(zm200.FromSouth[0], zm200.AboveSouth[0], 1e-9L);
}

// The point `metres` outside the middle of the edge from `a` to `b` of `frame`, along the
// edge's outward normal.
PlanePoint OutsideEdge(const Frame& frame, const PlanePoint& a, const PlanePoint& b,
                       long double metres) {
    const PlanePoint mid{.X = (a.X + b.X) * 0.5L, .Y = (a.Y + b.Y) * 0.5L};
    const long double length = sqrtl((b.Y - a.Y) * (b.Y - a.Y) + (b.X - a.X) * (b.X - a.X));
    PlanePoint normal{.X = -(b.Y - a.Y) / length, .Y = (b.X - a.X) / length};
    const PlanePoint centre = CornerMean(frame);
    if (normal.Y * (mid.Y - centre.Y) + normal.X * (mid.X - centre.X) < 0.0L) {
        normal = {.X = -normal.X, .Y = -normal.Y};
    }
    return {.X = mid.X + metres * normal.X, .Y = mid.Y + metres * normal.Y};
}

struct ToleranceCase {
    MapSeries series;
    long double mmOutside; // on the printed sheet
    bool found;
};

void PrintTo(const ToleranceCase& c, std::ostream* os) {
    *os << "series " << c.series << ", " << c.mmOutside << " mm outside";
}

class ZmEdgeTolerance : public ::testing::TestWithParam<ToleranceCase> {};

// 12-11-01 and its parents have neighbours on every side, so the point always lies on some
// sheet; what matters is whether the tested sheet is among them.
TEST_P(ZmEdgeTolerance, PointJustOutsideEachEdgeCountsOnlyWithinHalfATenthMillimetre) {
    const ToleranceCase c = GetParam();
    const ZmSheetNumber number{12, 1, 1, 1};
    const Frame f = ComputeZmFrame(number, c.series);
    const std::string name = ZmDesignation(number, c.series);
    const long double metres = c.mmOutside * ScaleOf(c.series) / 1000.0L;
    const PlanePoint edges[4][2] = {{f.Sw, f.Nw}, {f.Sw, f.Se}, {f.Nw, f.Ne}, {f.Ne, f.Se}};
    for (const auto& edge : edges) {
        const PlanePoint p = OutsideEdge(f, edge[0], edge[1], metres);
        const std::vector<std::string> names = NamesOf(ResultOf(Lookup(p), c.series));
        const bool found = std::find(names.begin(), names.end(), name) != names.end();
        EXPECT_EQ(found, c.found) << name << " point (" << p.Y << ", " << p.X << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllZmSeries, ZmEdgeTolerance,
    ::testing::Values(ToleranceCase{Zm200, 0.04L, true}, ToleranceCase{Zm200, 0.06L, false},
                      ToleranceCase{Zm100, 0.04L, true}, ToleranceCase{Zm100, 0.06L, false},
                      ToleranceCase{Zm50, 0.04L, true}, ToleranceCase{Zm50, 0.06L, false},
                      ToleranceCase{Zm25, 0.04L, true}, ToleranceCase{Zm25, 0.06L, false},
                      ToleranceCase{Zm10, 0.04L, true}, ToleranceCase{Zm10, 0.06L, false}));

TEST(ZmSearch, MergedSheetIsNamedAfterItsPartnerAndMeasuredOnIt) {
    const ZmSheetNumber partner{11, 1, 1, 23};
    const PlanePoint p = CornerMean(ComputeZmFrame({11, 1, 1, 22}, Zm10));
    const reclist found = ResultOf(Lookup(p), Zm10);
    ASSERT_EQ(found.Count, 1);
    EXPECT_EQ(found.Names[0], "11-11-23 + 11-11-22");
    EXPECT_EQ(found.MergedInto[0], "11-11-23");
    EXPECT_NEAR(found.FromWest[0], -238.67L, 0.005L);
    EXPECT_NEAR(found.AboveSouth[0], 190.00L, 0.005L);
    const Frame partnerFrame = ComputeZmFrame(partner, Zm10);
    EXPECT_EQ(found.FromWest[0], EdgeDistancesMm(partnerFrame, Zm10, p).z);
    EXPECT_EQ(found.AboveSouth[0], SouthEdgeAxesMm(partnerFrame, Zm10, p).s);
}

// The geometric facts the index relies on (zm_series_search.cpp), checked over every sheet.
struct Vector {
    long double X, Y;
};

// Corners in ring order and the edge lines between them as the exact test builds them: edge
// k of EdgeSideSigns joins corners EdgeEnds[k].
constexpr std::array<std::array<std::size_t, 2>, 4> EdgeEnds = {{{0, 1}, {0, 3}, {1, 2}, {2, 3}}};

std::array<PlanePoint, 4> Corners(const Frame& f) {
    return {f.Sw, f.Nw, f.Ne, f.Se};
}

Line EdgeLine(const Frame& f, std::size_t k) {
    const std::array<PlanePoint, 4> c = Corners(f);
    return LineThrough(c[EdgeEnds[k][0]], c[EdgeEnds[k][1]]);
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
        const std::array<PlanePoint, 4> corners = Corners(f);
        for (std::size_t k = 0; k < 4; ++k) {
            const Line line = EdgeLine(f, k);
            for (std::size_t c = 0; c < 4; ++c) {
                const long double d = SignedDistance(line, corners[c]);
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
// is one metre outward from both edges of the corner.
std::array<Vector, 4> CornerShifts(const Frame& f) {
    // The two edges of each corner, by corner in ring order.
    constexpr std::array<std::array<std::size_t, 2>, 4> cornerEdges = {
        {{0, 1}, {0, 2}, {2, 3}, {1, 3}}};
    std::array<Vector, 4> shifts{};
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const Vector n1 = OutwardNormal(f, cornerEdges[corner][0]);
        const Vector n2 = OutwardNormal(f, cornerEdges[corner][1]);
        const long double c = n1.X * n2.X + n1.Y * n2.Y;
        shifts[corner] = {(n1.X + n2.X) / (1 + c), (n1.Y + n2.Y) / (1 + c)};
    }
    return shifts;
}

// |w| at most 2 in X and in Y keeps every accepted point within 2 t of the corner box, inside
// the search's margin.
TEST_P(EveryZmSeries, AcceptedPointsLieWithinTwiceTheToleranceOfTheCornerBox) {
    const MapSeries series = GetParam();
    const long double tolerance = ScaleOf(series) * ZmEdgeTolerancePerScale;
    ASSERT_GE(ZmBoxMargin(series), 2 * tolerance + 1e-6L);
    for (const ZmSheetNumber& number : ZmSheetsOf(series)) {
        for (const Vector& w : CornerShifts(ComputeZmFrame(number, series))) {
            ASSERT_LE(fabsl(w.X), 2.0L) << ZmDesignation(number, series);
            ASSERT_LE(fabsl(w.Y), 2.0L) << ZmDesignation(number, series);
        }
    }
}

// The series a sheet of `series` (1:100 000 to 1:10 000) was cut from, and that sheet.
MapSeries ParentSeries(MapSeries series) {
    return series == Zm10 ? Zm50 : static_cast<MapSeries>(series - 1);
}

ZmSheetNumber ParentOf(ZmSheetNumber number, MapSeries series) {
    (series == Zm100 ? number.Q100 : series == Zm50 ? number.Q50 : number.Last) = 0;
    return number;
}

// A quarter's or a cell's corners lie in the corner box of the sheet it was cut from (exactly,
// though the margin's 1 mm for rounding would allow for less): the series nest, and a sheet's
// widened box holds every point its sub-sheets accept.
class EveryCutZmSeries : public ::testing::TestWithParam<MapSeries> {};

TEST_P(EveryCutZmSeries, CornersLieInTheBoxOfTheSheetTheyWereCutFrom) {
    const MapSeries series = GetParam();
    const ZmSeriesIndex parents(ParentSeries(series));
    for (const ZmSheetNumber& number : ZmSheetsOf(series)) {
        const Frame f = ComputeZmFrame(number, series);
        const CornerBox& box = BoxOf(parents, ParentOf(number, series));
        for (const PlanePoint& corner : Corners(f)) {
            ASSERT_TRUE(HoldsWidened(box, 0.0L, corner)) << ZmDesignation(number, series);
        }
    }
}

// The corners of the quadrilateral of a sheet's accepted points lie within the accepted points
// of the sheet it was cut from, with a millimetre to spare for rounding; that quadrilateral is
// convex, so all its points do. By induction every point on a sheet of any ZM series lies on
// a 1:200 000 sheet, which SheetLocator::OnSomeSheet relies on.
TEST_P(EveryCutZmSeries, AcceptedPointsLieInThoseOfTheSheetTheyWereCutFrom) {
    const MapSeries series = GetParam();
    const MapSeries parentSeries = ParentSeries(series);
    const long double tolerance = ScaleOf(series) * ZmEdgeTolerancePerScale;
    const long double parentReach = ScaleOf(parentSeries) * ZmEdgeTolerancePerScale - 0.001L;
    for (const ZmSheetNumber& number : ZmSheetsOf(series)) {
        const Frame f = ComputeZmFrame(number, series);
        const Frame parent = ComputeZmFrame(ParentOf(number, series), parentSeries);
        const std::array<PlanePoint, 4> corners = Corners(f);
        const std::array<Vector, 4> shifts = CornerShifts(f);
        for (std::size_t c = 0; c < 4; ++c) {
            const PlanePoint accepted{.X = corners[c].X + tolerance * shifts[c].X,
                                      .Y = corners[c].Y + tolerance * shifts[c].Y};
            for (std::size_t k = 0; k < 4; ++k) {
                const long double inside =
                    EdgeSideSigns[k] * SignedDistance(EdgeLine(parent, k), accepted);
                ASSERT_GE(inside, -parentReach) << ZmDesignation(number, series) << " corner " << c;
            }
        }
    }
}

TEST_P(EveryZmSeries, IndexHoldsTheCornerBoxOfEachSheet) {
    const MapSeries series = GetParam();
    const ZmSeriesIndex index(series);
    for (const ZmSheetNumber& number : ZmSheetsOf(series)) {
        const CornerBox want = CornerBoxOf(ComputeZmFrame(number, series));
        const CornerBox& got = BoxOf(index, number);
        ASSERT_TRUE(want.MinX == got.MinX && want.MaxX == got.MaxX && want.MinY == got.MinY &&
                    want.MaxY == got.MaxY)
            << ZmDesignation(number, series);
    }
}

INSTANTIATE_TEST_SUITE_P(Zm, EveryZmSeries, ::testing::Values(Zm200, Zm100, Zm50, Zm25, Zm10));
INSTANTIATE_TEST_SUITE_P(Zm, EveryCutZmSeries, ::testing::Values(Zm100, Zm50, Zm25, Zm10));

} // namespace
} // namespace mapsheets
