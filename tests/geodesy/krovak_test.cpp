// The Krovak projection of the rounded S-JTSK constants, forward and inverse.
#include "geodesy/classic/krovak.h"
#include "geodesy/krovak.h"

#include "elementary/trigonometric.h"
#include "geodesy/official/krovak_epsg.h"
#include "rounded.h"
#include "tests/golden_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace geodesy {
// The classic route's names beside the shared ones.
using namespace classic;
namespace {

using testing::Rounded;

PlanePoint Project(long double latitudeDegrees, long double longitudeGreenwichDegrees) {
    return KrovakForward(DegToRad(latitudeDegrees),
                         AddFerroOffset(DegToRad(longitudeGreenwichDegrees)));
}

TEST(KrovakForward, ReproducesTheGoldenPointsToTheMillimetre) {
    for (const golden::ProjectedPoint& g : golden::BesselPoints) {
        SCOPED_TRACE(g.X);
        const PlanePoint p = Project(g.Latitude, g.Longitude);
        EXPECT_EQ(Rounded(p.X, 3), g.X);
        EXPECT_EQ(Rounded(fabsl(p.Y), 3), g.Y);
    }
}

// The iterated inverse of the same constants takes each golden point back to where it started:
// the inverse's own roundings of alpha and n (ten decimals) leave well under a millimetre.
TEST(KrovakInverse, TakesTheGoldenPointsBack) {
    constexpr long double tolerance = 1e-10L; // rad, some 0.6 mm on the ground
    for (const golden::ProjectedPoint& g : golden::BesselPoints) {
        SCOPED_TRACE(g.X);
        const long double latitude = DegToRad(g.Latitude);
        const long double longitudeFerro = AddFerroOffset(DegToRad(g.Longitude));
        const KrovakGeographic back =
            KrovakInverse(RoundedKrovak, KrovakForward(latitude, longitudeFerro));
        EXPECT_NEAR(back.Latitude, latitude, tolerance);
        EXPECT_NEAR(back.LongitudeFerro, longitudeFerro, tolerance);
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

// The written-out constants of RoundedKrovak are what Sin and Cos give at run time.
TEST(RoundedKrovak, TrigonometricConstantsAreThoseOfTheRoundedAngles) {
    volatile long double standardParallel = RoundedKrovak.StandardParallel;
    volatile long double half = RoundedKrovak.HalfStandardParallelPlusQuarterPi;
    volatile long double pole = PoleColatitude;
    EXPECT_EQ(RoundedKrovak.ConeConstant, elementary::Sin(standardParallel));
    EXPECT_EQ(RoundedKrovak.TanHalfStandardParallelPlusQuarterPi,
              elementary::Sin(half) / elementary::Cos(half));
    EXPECT_EQ(RoundedKrovak.SinPoleColatitude, elementary::Sin(pole));
    EXPECT_EQ(RoundedKrovak.CosPoleColatitude, elementary::Cos(pole));
    volatile long double poleLongitudeDegrees = PoleLongitudeDegrees;
    EXPECT_EQ(RoundedKrovak.ForwardPoleLongitude, DegToRad(poleLongitudeDegrees));
}

// A written-out constant is the run-time value, bit for bit on every platform.
void ExpectRunTimeValue(long double constant, long double runTime) {
    EXPECT_EQ(constant, runTime);
}

// The forward's constants of both definitions are what its formula computed from the angles
// at run time before they were kept in the definition.
TEST(KrovakDefinition, ForwardConstantsAreThoseTheFormulaComputes) {
    // Each route turns the pole's latitude into radians by its own unit.
    struct Case {
        const KrovakDefinition* Definition;
        long double PoleLatitudeDegrees;
        long double RadiansPerDegree;
    };
    const Case cases[] = {
        {&RoundedKrovak, PoleLatitudeDegrees, DegreeFactor},
        {&EpsgKrovak(), 90.0L - EpsgKrovakParameters.ConeAxisColatitudeDegrees, RadiansPerDegree},
    };
    for (const auto& [definition, poleLatitudeDegreesOf, unit] : cases) {
        volatile long double poleLatitudeDegrees = poleLatitudeDegreesOf;
        volatile long double half = definition->HalfStandardParallelPlusQuarterPi;
        const long double poleLatitude = poleLatitudeDegrees * unit;
        ExpectRunTimeValue(definition->SinPoleLatitude, elementary::Sin(poleLatitude));
        ExpectRunTimeValue(definition->CosPoleLatitude, elementary::Cos(poleLatitude));
        ExpectRunTimeValue(definition->ForwardRhoNumerator,
                           Power(Tan(half), definition->ConeConstant) * definition->Rho0);
    }
}

// The window's inverse at two golden points' printed X and Y, in degrees. Source: this program's
// own definition (the fixed series); the round trip below says how far it is from the forward.
TEST(KrovakInverseDegrees, KnownPointsInDegrees) {
    const GeographicDegrees p = KrovakInverseDegrees({.X = 1058218.922L, .Y = 703110.915L});
    EXPECT_EQ(Rounded(p.Longitude, 10), "14.9999999956");
    const GeographicDegrees axis = KrovakInverseDegrees({.X = 1159048.159L, .Y = 0.0L});
    EXPECT_EQ(Rounded(axis.Longitude, 10), "24.8334068361");
}

// The series starts from U0 = 49 27' 35.84625" while the forward gives 35.846" at 49 30', and
// 1/alpha is rounded: a round trip comes back slightly north and east.
TEST(KrovakInverseDegrees, RoundTripComesBackSlightlyNorthAndEast) {
    for (const golden::ProjectedPoint& point : golden::BesselPoints) {
        SCOPED_TRACE(point.X);
        const PlanePoint plane =
            KrovakForward(DegToRad(point.Latitude), AddFerroOffset(DegToRad(point.Longitude)));
        const GeographicDegrees back = KrovakInverseDegrees(plane);
        const long double dLatitude = back.Latitude - point.Latitude;
        const long double dLongitude = back.Longitude - point.Longitude;
        EXPECT_GT(dLatitude, 0.000000004L);
        EXPECT_LT(dLatitude, 0.000000010L);
        EXPECT_GT(dLongitude, 0.000000001L);
        EXPECT_LT(dLongitude, 0.000000004L);
    }
}

// The Krovak forward and inverse of the rounded S-JTSK constants, compared bit for bit with the
// outputs the code gave before the projection took its definition as a value (data file written
// then, see its header): the old entry points and the forward given RoundedKrovak.
struct RecordedPoint {
    long double Latitude;       // rad
    long double LongitudeFerro; // rad
    PlanePoint Plane;
    long double InverseLatitude;  // degrees
    long double InverseLongitude; // degrees east of Greenwich
};

// Whether a computed value is the recorded one: the 80 bits of a long double, the six bytes of
// padding left out.
bool SameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// strtold reads hexadecimal floats exactly.
long double HexValue(const std::string& text) {
    return std::strtold(text.c_str(), nullptr);
}

std::vector<RecordedPoint> ReadRecordedPoints() {
    std::ifstream file(DIRU_GEODESY_TEST_DATA_DIR "/krovak_rounded_bits.txt");
    std::vector<RecordedPoint> points;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string f[6];
        for (std::string& field : f) {
            fields >> field;
        }
        points.push_back({HexValue(f[0]),
                          HexValue(f[1]),
                          {.X = HexValue(f[2]), .Y = HexValue(f[3])},
                          HexValue(f[4]),
                          HexValue(f[5])});
    }
    return points;
}

TEST(KrovakRoundedBits, ForwardAndInverseGiveTheRecordedBits) {
    const std::vector<RecordedPoint> points = ReadRecordedPoints();
    ASSERT_EQ(points.size(), 1000u);
    int differing = 0;
    for (const RecordedPoint& p : points) {
        const PlanePoint plane = KrovakForward(p.Latitude, p.LongitudeFerro);
        const PlanePoint defined = KrovakForward(RoundedKrovak, p.Latitude, p.LongitudeFerro);
        const GeographicDegrees back = KrovakInverseDegrees(p.Plane);
        const bool same = SameBits(plane.X, p.Plane.X) && SameBits(plane.Y, p.Plane.Y) &&
                          SameBits(defined.X, p.Plane.X) && SameBits(defined.Y, p.Plane.Y) &&
                          SameBits(back.Latitude, p.InverseLatitude) &&
                          SameBits(back.Longitude, p.InverseLongitude);
        differing += same ? 0 : 1;
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace geodesy
