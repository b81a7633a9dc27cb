#include "geodesy/datum_shift.h"

#include "geodesy/angles.h"
#include "geodesy/constants.h"
#include "geodesy/ellipsoids.h"
#include "geodesy/krovak.h"
#include "rounded.h"

#include <gtest/gtest.h>

#include <cmath>

namespace geodesy {
namespace {

using testing::Rounded;

long double RadToDeg(long double radians) {
    return radians * RadianFactor;
}

TEST(DatumShift, StepsOfTheKnownPoint50N15E) {
    const Geocentric wgs = GeodeticToGeocentric(DegToRad(50.0L), DegToRad(15.0L), 0.0L);
    EXPECT_EQ(Rounded(wgs.X, 4), "3967892.0166");
    EXPECT_EQ(Rounded(wgs.Y, 4), "1063193.4615");
    EXPECT_EQ(Rounded(wgs.Z, 4), "4862789.0377");

    const Geocentric jtsk = HelmertToJtsk(wgs);
    EXPECT_EQ(Rounded(jtsk.X, 4), "3967296.9781");
    EXPECT_EQ(Rounded(jtsk.Y, 4), "1063120.6325");
    EXPECT_EQ(Rounded(jtsk.Z, 4), "4862313.7298");

    const Geodetic bessel = GeocentricToBessel(jtsk);
    EXPECT_EQ(Rounded(RadToDeg(bessel.Latitude), 10), "50.0007525047");
    EXPECT_EQ(Rounded(RadToDeg(bessel.Longitude), 10), "15.0011670422");
    EXPECT_EQ(Rounded(bessel.Height, 3), "-44.795");

    const PlanePoint plane = KrovakForward(bessel.Latitude, bessel.Longitude + FerroOffsetRadians);
    EXPECT_EQ(Rounded(plane.X, 3), "1058146.695");
    EXPECT_EQ(Rounded(plane.Y, 3), "703017.192");
}

TEST(DatumShift, KnownPointWithHeight) {
    const Geodetic bessel = Wgs84ToBessel(DegToRad(50.08L), DegToRad(14.42L), 300.0L);
    EXPECT_EQ(Rounded(RadToDeg(bessel.Latitude), 10), "50.0807808675");
    EXPECT_EQ(Rounded(RadToDeg(bessel.Longitude), 10), "14.4210913635");
    EXPECT_EQ(Rounded(bessel.Height, 3), "254.914");
}

// Bowring's single step returns a Bessel point built by the usual forward formulas.
TEST(GeocentricToBessel, ReturnsPointsOfTheBesselEllipsoid) {
    constexpr long double a = BesselEllipsoid::SemiMajorAxis;
    constexpr long double ratio = BesselEllipsoid::AxisRatio;
    const long double e2 = 1.0L - ratio * ratio;
    const struct {
        long double Latitude, Longitude, Height;
    } points[] = {{48.5L, 12.0L, 0.0L},
                  {50.0L, 15.0L, -44.795L},
                  {51.2L, 19.0L, 1602.0L},
                  {49.3L, 16.6L, 8848.0L}};
    for (const auto& point : points) {
        const long double phi = DegToRad(point.Latitude);
        const long double lambda = DegToRad(point.Longitude);
        const long double n = a / sqrtl(1.0L - e2 * sinl(phi) * sinl(phi));
        const Geocentric xyz = {(n + point.Height) * cosl(phi) * cosl(lambda),
                                (n + point.Height) * cosl(phi) * sinl(lambda),
                                (n * (1.0L - e2) + point.Height) * sinl(phi)};
        const Geodetic back = GeocentricToBessel(xyz);
        // A micrometre on the ground is about 1.6e-13 rad of latitude.
        EXPECT_LT(fabsl(back.Latitude - phi) * a, 1e-6L);
        EXPECT_LT(fabsl(back.Longitude - lambda) * a, 1e-6L);
        EXPECT_LT(fabsl(back.Height - point.Height), 1e-6L);
    }
}

} // namespace
} // namespace geodesy
