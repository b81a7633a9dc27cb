#include "conversion/chain.h"

#include "conversion/number_format.h"
#include "tests/golden_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace trmap {
namespace {

std::string Millimetres(long double metres) {
    return trmap::FixedText(metres, 0, 3);
}

// The chain is the composition of the steps whose golden points geodesy's tests hold: for each
// input system it ends where those points end.
TEST(RunCoordinateChain, EndsWhereTheGoldenPointsOfItsSteps) {
    for (const golden::ProjectedPoint& g : golden::BesselPoints) {
        SCOPED_TRACE(g.X);
        const ChainResult r = RunCoordinateChain(
            {.Latitude = g.Latitude, .Longitude = g.Longitude, .Height = 0.0L}, InputSystem::Sjtsk);
        EXPECT_EQ(Millimetres(r.Plane.X), g.X);
        EXPECT_EQ(Millimetres(fabsl(r.Plane.Y)), g.Y);
    }
    for (const golden::Wgs84Point& g : golden::Wgs84Points) {
        SCOPED_TRACE(g.X);
        const ChainResult r = RunCoordinateChain(
            {.Latitude = g.Latitude, .Longitude = g.Longitude, .Height = g.Height},
            InputSystem::Wgs84);
        EXPECT_EQ(Millimetres(r.Plane.X), g.X);
        EXPECT_EQ(Millimetres(r.Plane.Y), g.Y);
        EXPECT_EQ(Millimetres(r.BesselHeight), g.BesselHeight);
    }
    for (const golden::S42Point& g : golden::S42Points) {
        SCOPED_TRACE(g.X);
        const ChainResult r = RunCoordinateChain(
            {.Latitude = g.Latitude, .Longitude = g.Longitude, .Height = 0.0L}, InputSystem::S42);
        EXPECT_EQ(Millimetres(r.Plane.X), g.X);
        EXPECT_EQ(Millimetres(r.Plane.Y), g.Y);
    }
}

// The datum shift passes through Earth-centred coordinates, so the height moves X and Y: 2000 m
// above the first golden WGS84 point (50 deg N, 15 deg E, 0 m) lies 21 mm further south and
// 23 mm further west, 1955.198 m above Bessel's ellipsoid (2000 m less the golden point's
// 44.795 m, and 7 mm less by the scale of the seven parameters). Source: this program's own
// definition, which cs2cs with the parameters of the golden WGS84 points meets within 1 mm
// (tests/geodesy/cs2cs_reference_test.cpp): it gives X 1058146.716620 m, Y 703017.214749 m
// (PROJ's Krovak of EPSG's constants, within 1 mm of the rounded ones here) and 1955.198296 m.
TEST(RunCoordinateChain, Wgs84PlaneCoordinatesDependOnTheHeight) {
    const golden::Wgs84Point& ground = golden::Wgs84Points[0];
    ASSERT_EQ(ground.Height, 0.0L);
    const ChainResult high = RunCoordinateChain(
        {.Latitude = ground.Latitude, .Longitude = ground.Longitude, .Height = 2000.0L},
        InputSystem::Wgs84);
    EXPECT_EQ(Millimetres(high.Plane.X), "1058146.716");
    EXPECT_EQ(Millimetres(high.Plane.Y), "703017.215");
    EXPECT_EQ(Millimetres(high.BesselHeight), "1955.198");
}

TEST(RunCoordinateChain, NonFiniteResultIsNeverHandedOn) {
    for (const long double height : {1e4000L, -1e4000L, 1e4900L}) {
        try {
            (void)RunCoordinateChain({.Latitude = 50.0L, .Longitude = 15.0L, .Height = height},
                                     InputSystem::Wgs84);
            ADD_FAILURE() << "no exception for height " << static_cast<int>(height > 0);
        } catch (const FloatingPointOverflow& overflow) {
            EXPECT_STREQ(overflow.what(), "Floating point overflow");
        }
    }
}

// A height far beyond every overflow of the plane coordinates still comes through: the point
// lies on the normal of 50 deg N, 15 deg E, the seven parameters rotate it by some 7" (which
// lengthens it by less than 1e-9) and scale it by 1 - 3.543e-6, and the Bessel height is the
// distance from the centre, as far as 1e-1000 of it goes.
TEST(RunCoordinateChain, HugeButManageableHeightStillComputes) {
    const ChainResult result = RunCoordinateChain(
        {.Latitude = 50.0L, .Longitude = 15.0L, .Height = 1e2000L}, InputSystem::Wgs84);
    EXPECT_NEAR(result.BesselHeight / 1e2000L, 0.999996457L, 1e-9L);
    EXPECT_TRUE(std::isfinite(result.Plane.X) && std::isfinite(result.Plane.Y));
}

} // namespace
} // namespace trmap
