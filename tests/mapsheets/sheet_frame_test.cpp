// Lines, quarters and positions on a sheet frame.
#include "mapsheets/sheet_frame.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>

namespace mapsheets {
namespace {

// Checks the plane geometry of a sheet frame: lines held as a * X + b * Y + c = 0, signed
// distances from them, millimetres on paper from the west and south edges, and the cut of a frame
// into quarters. X grows southward and Y westward, in metres, so an axis-parallel frame has its
// largest X and Y at the south-west corner. Smo5LikeFrame sets the corners first and derives the
// midpoints from them, and the quarter tests rely on both. Whole-number cases are compared
// exactly; the slanted frame needs a tolerance.
TEST(LineThrough, EqualXGivesTheLineXEqualsX1EvenForOnePoint) {
    for (long double y2 : {20.0L, 10.0L}) {
        const Line line = LineThrough({.X = 5.0L, .Y = 10.0L}, {.X = 5.0L, .Y = y2});
        EXPECT_EQ(line.a, -1.0L);
        EXPECT_EQ(line.b, 0.0L);
        EXPECT_EQ(line.c, 5.0L);
    }
}

// With b = -1 the equation reads Y = a * X + c. Here the slope is (690 - 700) / (1010 - 1000) =
// -1, and c = 700 + 1000 = 1700.
TEST(LineThrough, GeneralLineHasBMinusOneAndPassesThroughBothPoints) {
    const Line line = LineThrough({.X = 1000.0L, .Y = 700.0L}, {.X = 1010.0L, .Y = 690.0L});
    EXPECT_EQ(line.a, -1.0L);
    EXPECT_EQ(line.b, -1.0L);
    EXPECT_EQ(line.c, 1700.0L);
    EXPECT_EQ(SignedDistance(line, {.X = 1000.0L, .Y = 700.0L}), 0.0L);
    EXPECT_EQ(SignedDistance(line, {.X = 1010.0L, .Y = 690.0L}), 0.0L);
}

// The sign is that of a * X + b * Y + c. The meridian is 0, -1, 100, so Y 97 gives 3; the parallel
// is -1, 0, 50, so X 48 gives 2.
TEST(SignedDistance, PositiveEastOfAGeneralLineAndNorthOfAnXLine) {
    // Y grows westward: a smaller Y is further east; a smaller X is further north.
    const Line meridian = LineThrough({.X = 0.0L, .Y = 100.0L}, {.X = 10.0L, .Y = 100.0L});
    EXPECT_EQ(SignedDistance(meridian, {.X = 5.0L, .Y = 97.0L}), 3.0L);
    EXPECT_EQ(SignedDistance(meridian, {.X = 5.0L, .Y = 104.0L}), -4.0L);
    const Line parallel = LineThrough({.X = 50.0L, .Y = 0.0L}, {.X = 50.0L, .Y = 10.0L});
    EXPECT_EQ(SignedDistance(parallel, {.X = 48.0L, .Y = 3.0L}), 2.0L);
    EXPECT_EQ(SignedDistance(parallel, {.X = 51.0L, .Y = 3.0L}), -1.0L);
}

// The axis-parallel 2 500 m x 2 000 m frame of an SMO-5 sheet with its east edge at Y0 and
// its north edge at X0.
Frame Smo5LikeFrame(long double Y0, long double X0) {
    Frame f;
    f.Sw = {.X = X0 + 2000.0L, .Y = Y0 + 2500.0L};
    f.Nw = {.X = X0, .Y = Y0 + 2500.0L};
    f.Ne = {.X = X0, .Y = Y0};
    f.Se = {.X = X0 + 2000.0L, .Y = Y0};
    // Has to follow the corners, since the midpoints are computed from them; SelectQuadrant's
    // expected corners below are built from these midpoints.
    UpdateEdgeMidpoints(f);
    return f;
}

struct PositionCase {
    const char* Where;
    long double dY, dX; // point - (Y0, X0), metres
    long double z, j;   // EdgeDistancesMm
    long double t, s;   // SouthEdgeAxesMm
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PositionCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const PositionCase& c, std::ostream* os) {
    *os << c.Where;
}

class Smo5FramePosition : public ::testing::TestWithParam<PositionCase> {};

// At 1:5 000 a millimetre is 5 m. For south_edge, z = (2500 - 1000) / 5 = 300 and j = (2000 -
// 2000) / 5 = 0; outside_sw lies 100 m beyond both edges, hence -20. On an axis-parallel frame t
// equals z and s equals j.
TEST_P(Smo5FramePosition, MillimetresFromWestAndSouthEdges) {
    constexpr long double Y0 = 725000.0L, X0 = 1054000.0L;
    const Frame f = Smo5LikeFrame(Y0, X0);
    const PositionCase c = GetParam();
    const PlanePoint point{.X = X0 + c.dX, .Y = Y0 + c.dY};
    const EdgeDistances d = EdgeDistancesMm(f, Smo5, point);
    const SouthEdgeAxes a = SouthEdgeAxesMm(f, Smo5, point);
    EXPECT_EQ(d.z, c.z);
    EXPECT_EQ(d.j, c.j);
    EXPECT_EQ(a.t, c.t);
    EXPECT_EQ(a.s, c.s);
}

// Where doubles as the test name, so each one must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Smo5FramePosition,
    ::testing::Values(PositionCase{"centre", 1250.0L, 1000.0L, 250.0L, 200.0L, 250.0L, 200.0L},
                      PositionCase{"sw_corner", 2500.0L, 2000.0L, 0.0L, 0.0L, 0.0L, 0.0L},
                      PositionCase{"west_edge", 2500.0L, 500.0L, 0.0L, 300.0L, 0.0L, 300.0L},
                      PositionCase{"south_edge", 1000.0L, 2000.0L, 300.0L, 0.0L, 300.0L, 0.0L},
                      PositionCase{"outside_sw", 2600.0L, 2100.0L, -20.0L, -20.0L, -20.0L, -20.0L}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return info.param.Where; });

TEST(SouthEdgeAxes, SlopedSouthEdgeGivesSPerpendicularAndPositiveNorth) {
    // A frame turned so the south edge climbs to the east like a ZM sheet's (X grows east).
    Frame f;
    f.Sw = {.X = 1000.0L, .Y = 1000.0L};
    f.Se = {.X = 1600.0L, .Y = 200.0L}; // 1000 m long, direction +0.6 in X, -0.8 in Y
    f.Nw = {.X = 200.0L, .Y = 400.0L};
    f.Ne = {.X = 800.0L, .Y = -400.0L};
    // 300 m along the edge, then 100 m to the north-east perpendicular to it.
    const PlanePoint point{.X = 1000.0L + 0.6L * 300.0L - 0.8L * 100.0L,
                           .Y = 1000.0L - 0.8L * 300.0L - 0.6L * 100.0L};
    // The point works out at X 1100, Y 700. At 1:10 000 a millimetre is 10 m, so 300 m along the
    // edge is 30 mm and 100 m off it is 10 mm.
    const SouthEdgeAxes a = SouthEdgeAxesMm(f, Zm10, point);
    // 0.6 and 0.8 have no exact binary form, so equality would be too strict here.
    EXPECT_NEAR(a.t, 30.0L, 1e-12L);
    EXPECT_NEAR(a.s, 10.0L, 1e-12L);
    EXPECT_NEAR(EdgeDistancesMm(f, Zm10, point).j, 10.0L, 1e-12L);
}

// Corner labels for the quarter table.
enum Corner { Sw, Nw, Ne, Se };

TEST(SelectQuadrant, EachQuarterKeepsItsCornerAndMeetsTheOthersAtTheCentre) {
    const Frame whole = Smo5LikeFrame(0.0L, 0.0L);
    const PlanePoint centre{.X = 1000.0L, .Y = 1250.0L};
    struct Expected {
        int q;
        std::array<PlanePoint, 4> corners; // Sw, Nw, Ne, Se
    };
    // Quarters run north-west, north-east, south-west, south-east. Each keeps one corner of the
    // whole, takes two edge midpoints, and has the centre as the corner opposite the one it keeps.
    const std::array<Expected, 4> cases = {{
        {1, {{whole.WestMid, whole.Nw, whole.NorthMid, centre}}},
        {2, {{centre, whole.NorthMid, whole.Ne, whole.EastMid}}},
        {3, {{whole.Sw, whole.WestMid, centre, whole.SouthMid}}},
        {4, {{whole.SouthMid, centre, whole.EastMid, whole.Se}}},
    }};
    for (const Expected& c : cases) {
        // A fresh copy for each quarter, because SelectQuadrant overwrites the corners and a
        // second call would cut a quarter out of a quarter.
        Frame f = whole;
        SelectQuadrant(f, c.q);
        UpdateEdgeMidpoints(f);
        SCOPED_TRACE(c.q);
        const std::array<PlanePoint, 4> got = {f.Sw, f.Nw, f.Ne, f.Se};
        // The enumerators serve as indices 0 to 3, so their order must match that of both corner
        // arrays.
        for (int k : {Sw, Nw, Ne, Se}) {
            EXPECT_EQ(got[k].Y, c.corners[k].Y) << "corner " << k;
            EXPECT_EQ(got[k].X, c.corners[k].X) << "corner " << k;
        }
        // Centre stays that of the whole sheet, while the edge midpoints become the quarter's own:
        // for quarter 1 Centre.X is still 1000, but WestMid.X is (1000 + 0) / 2 = 500.
        EXPECT_EQ(f.Centre.Y, centre.Y);
        EXPECT_EQ(f.Centre.X, centre.X);
        EXPECT_EQ(f.WestMid.X, (f.Sw.X + f.Nw.X) * 0.5L);
    }
}

TEST(SelectQuadrant, NumberOutsideOneToFourLeavesTheCorners) {
    for (int q : {0, 5}) {
        const Frame whole = Smo5LikeFrame(100.0L, 200.0L);
        Frame f = whole;
        SelectQuadrant(f, q);
        // One coordinate per corner is enough: choosing any of the four quarters would change at
        // least one of these. Quarter 3, for example, would move Nw.X from 200 to 1200.
        EXPECT_EQ(f.Sw.Y, whole.Sw.Y);
        EXPECT_EQ(f.Nw.X, whole.Nw.X);
        EXPECT_EQ(f.Ne.Y, whole.Ne.Y);
        EXPECT_EQ(f.Se.X, whole.Se.X);
    }
}

} // namespace
} // namespace mapsheets
