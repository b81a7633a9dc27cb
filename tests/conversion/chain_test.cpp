#include "conversion/chain.h"

#include "conversion/number_format.h"

#include <gtest/gtest.h>

#include <string>

namespace trmap {
namespace {

std::string Millimetres(long double metres) {
    return trmap::FixedText(metres, 0, 3);
}

struct ChainCase {
    InputSystem System;
    CheckedInput Input; // longitude, latitude, height
    const char* X;
    const char* Y;
    const char* BesselHeight; // nullptr: not given
};

// The same point under the three systems gives three results.
const ChainCase KnownPoints[] = {
    {InputSystem::Sjtsk, {15.0L, 50.0L, 0.0L}, "1058218.922", "703110.915", nullptr},
    {InputSystem::Wgs84, {15.0L, 50.0L, 0.0L}, "1058146.695", "703017.192", "-44.795"},
    {InputSystem::S42, {15.0L, 50.0L, 0.0L}, "1058173.920", "703146.274", nullptr},
    {InputSystem::S42, {14.42L, 50.08L, 0.0L}, "1043849.840", "743146.610", nullptr},
    {InputSystem::Sjtsk, {14.42L, 50.08L, 0.0L}, "1043897.943", "743106.224", nullptr},
};

TEST(RunCoordinateChain, KnownPointsToTheMillimetre) {
    for (const ChainCase& c : KnownPoints) {
        SCOPED_TRACE(c.X);
        const ChainResult result = RunCoordinateChain(c.Input, c.System);
        EXPECT_EQ(Millimetres(result.Plane.X), c.X);
        EXPECT_EQ(Millimetres(result.Plane.Y), c.Y);
        if (c.BesselHeight != nullptr) {
            EXPECT_EQ(Millimetres(result.BesselHeight), c.BesselHeight);
        }
    }
}

TEST(RunCoordinateChain, Wgs84HeightAfterTheDatumShift) {
    const ChainResult result = RunCoordinateChain({14.42L, 50.08L, 300.0L}, InputSystem::Wgs84);
    EXPECT_EQ(Millimetres(result.BesselHeight), "254.914");
}

// The datum shift passes through Earth-centred coordinates, so the height moves X and Y a little.
TEST(RunCoordinateChain, Wgs84PlaneCoordinatesDependOnTheHeight) {
    const ChainResult low = RunCoordinateChain({15.0L, 50.0L, 0.0L}, InputSystem::Wgs84);
    const ChainResult high = RunCoordinateChain({15.0L, 50.0L, 2000.0L}, InputSystem::Wgs84);
    EXPECT_NE(low.Plane.X, high.Plane.X);
    EXPECT_NE(low.Plane.Y, high.Plane.Y);
    EXPECT_LT(high.Plane.X - low.Plane.X, 1.0L);
    EXPECT_LT(low.Plane.X - high.Plane.X, 1.0L);
}

TEST(RunCoordinateChain, NonFiniteResultIsNeverHandedOn) {
    for (const long double height : {1e4000L, -1e4000L, 1e4900L}) {
        try {
            (void)RunCoordinateChain({15.0L, 50.0L, height}, InputSystem::Wgs84);
            ADD_FAILURE() << "no exception for height " << static_cast<int>(height > 0);
        } catch (const FloatingPointOverflow& overflow) {
            EXPECT_STREQ(overflow.what(), "Floating point overflow");
        }
    }
}

TEST(RunCoordinateChain, HugeButManageableHeightStillComputes) {
    const ChainResult result = RunCoordinateChain({15.0L, 50.0L, 1e2000L}, InputSystem::Wgs84);
    EXPECT_GT(result.BesselHeight, 1e1999L);
}

} // namespace
} // namespace trmap
