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

// The datum shift passes through Earth-centred coordinates, so the height moves X and Y a little.
TEST(RunCoordinateChain, Wgs84PlaneCoordinatesDependOnTheHeight) {
    const ChainResult low = RunCoordinateChain(
        {.Latitude = 50.0L, .Longitude = 15.0L, .Height = 0.0L}, InputSystem::Wgs84);
    const ChainResult high = RunCoordinateChain(
        {.Latitude = 50.0L, .Longitude = 15.0L, .Height = 2000.0L}, InputSystem::Wgs84);
    EXPECT_NE(low.Plane.X, high.Plane.X);
    EXPECT_NE(low.Plane.Y, high.Plane.Y);
    EXPECT_LT(high.Plane.X - low.Plane.X, 1.0L);
    EXPECT_LT(low.Plane.X - high.Plane.X, 1.0L);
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

TEST(RunCoordinateChain, HugeButManageableHeightStillComputes) {
    const ChainResult result = RunCoordinateChain(
        {.Latitude = 50.0L, .Longitude = 15.0L, .Height = 1e2000L}, InputSystem::Wgs84);
    EXPECT_GT(result.BesselHeight, 1e1999L);
}

} // namespace
} // namespace trmap
