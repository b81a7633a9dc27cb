#include "geodesy/krovak.h"

#include "geodesy/angles.h"
#include "geodesy/krovak_epsg.h"
#include "rounded.h"

#include <gtest/gtest.h>

#include <cmath>

namespace geodesy {
namespace {

using testing::Rounded;

struct ForwardCase {
    long double Latitude;           // degrees
    long double LongitudeGreenwich; // degrees
    const char* X;                  // metres, to the millimetre
    const char* Y;
};

const ForwardCase KnownPoints[] = {
    {50.0L, 15.0L, "1058218.922", "703110.915"},
    {50.08L, 14.42L, "1043897.943", "743106.224"},
    {48.5L, 12.0L, "1190738.567", "943830.015"},
    {51.2L, 19.0L, "954405.224", "407761.945"},
    // On the axis meridian of the cone, lambda east of Ferro = 42.5 deg.
    {49.5L, 24.8334068333L, "1159048.159", "0.000"},
};

PlanePoint Project(long double latitudeDegrees, long double longitudeGreenwichDegrees) {
    return KrovakForward(DegToRad(latitudeDegrees),
                         AddFerroOffset(DegToRad(longitudeGreenwichDegrees)));
}

TEST(KrovakForward, ReproducesKnownPointsToTheMillimetre) {
    for (const ForwardCase& c : KnownPoints) {
        SCOPED_TRACE(c.X);
        const PlanePoint p = Project(c.Latitude, c.LongitudeGreenwich);
        EXPECT_EQ(Rounded(p.X, 3), c.X);
        EXPECT_EQ(Rounded(fabsl(p.Y), 3), c.Y);
    }
}

TEST(KrovakForward, AxisMeridianHasNoY) {
    const PlanePoint p = KrovakForward(DegToRad(49.5L), DegToRad(42.5L));
    EXPECT_LT(fabsl(p.Y), 0.0001L);
}

TEST(KrovakForward, YGrowsWestAndXGrowsSouth) {
    const PlanePoint centre = Project(50.0L, 15.0L);
    const PlanePoint east = Project(50.0L, 15.01L);
    const PlanePoint north = Project(50.01L, 15.0L);
    EXPECT_LT(east.Y, centre.Y);
    EXPECT_LT(north.X, centre.X);
}

} // namespace
} // namespace geodesy

namespace geodesy {
namespace {

// The written-out constants of RoundedKrovak are what sinl and cosl give at run time.
TEST(RoundedKrovak, TrigonometricConstantsAreThoseOfTheRoundedAngles) {
    volatile long double standardParallel = krovak::StandardParallel;
    volatile long double half = krovak::HalfStandardParallelPlusQuarterPi;
    volatile long double pole = krovak::PoleColatitude;
    EXPECT_EQ(RoundedKrovak.ConeConstant, sinl(standardParallel));
    EXPECT_EQ(RoundedKrovak.TanHalfStandardParallelPlusQuarterPi, sinl(half) / cosl(half));
    EXPECT_EQ(RoundedKrovak.SinPoleColatitude, sinl(pole));
    EXPECT_EQ(RoundedKrovak.CosPoleColatitude, cosl(pole));
}

// A constant written out from what glibc's sinl, cosl, expl and logl computed is the run-time
// value. MinGW's sinl, cosl and expl differ from glibc's in the last bit for some arguments
// (cosl of the EPSG pole latitude, for one): on Windows the run-time value may be the
// constant's neighbour. The program computes with the constant, glibc's value, on both.
void ExpectRunTimeValue(long double constant, long double runTime) {
#ifdef _WIN32
    EXPECT_TRUE(constant == runTime || nextafterl(runTime, constant) == constant)
        << "constant " << constant << ", run time " << runTime;
#else
    EXPECT_EQ(constant, runTime);
#endif
}

// The forward's constants of both definitions are what its formula computed from the angles
// at run time before they were kept in the definition.
TEST(KrovakDefinition, ForwardConstantsAreThoseTheFormulaComputes) {
    for (const KrovakDefinition* definition : {&RoundedKrovak, &EpsgKrovak()}) {
        volatile long double poleLatitudeDegrees = definition->PoleLatitudeDegrees;
        volatile long double half = definition->HalfStandardParallelPlusQuarterPi;
        const long double poleLatitude = DegToRad(poleLatitudeDegrees);
        ExpectRunTimeValue(definition->SinPoleLatitude, sinl(poleLatitude));
        ExpectRunTimeValue(definition->CosPoleLatitude, cosl(poleLatitude));
        ExpectRunTimeValue(definition->ForwardRhoNumerator,
                           Power(Tan(half), definition->ConeConstant) * definition->Rho0);
    }
}

} // namespace
} // namespace geodesy
