/*
 * Checks the S-JTSK05 seven-parameter shift against its own inverse, and the geodetic to
 * geocentric conversion it stands on. Points are built from latitude, longitude and height by
 * ToGeocentric, shifted as Earth-centred coordinates, and compared by straight-line distance in
 * metres. Angles enter in radians.
 */
#include "geodesy/sjtsk05_helmert.h"

#include "geodesy/exact_angles.h"
#include "geodesy/geocentric.h"

#include <gtest/gtest.h>

#include <cmath>

namespace geodesy {
namespace {

long double Distance(const Geocentric& a, const Geocentric& b) {
    return sqrtl((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

// Points over Czechia and beyond, from the sea to 3 km up.
TEST(Sjtsk05Helmert, TheInverseIsExact) {
    // The 2.5 degree step is exact in binary, so the loop does reach 55: five latitudes, five
    // longitudes and two heights make 50 points.
    for (long double latitude = 45.0L; latitude <= 55.0L; latitude += 2.5L) {
        for (long double longitude = 10.0L; longitude <= 22.0L; longitude += 3.0L) {
            for (const long double height : {0.0L, 3000.0L}) {
                const Geocentric etrs89 = ToGeocentric(
                    Grs80, {latitude * RadiansPerDegree, longitude * RadiansPerDegree, height});
                EXPECT_LE(Distance(Sjtsk05ToEtrs89(Etrs89ToSjtsk05(etrs89)), etrs89), 1e-5L);
                // The other order takes the same coordinates as if they were S-JTSK05; an inverse
                // has to hold from both sides.
                EXPECT_LE(Distance(Etrs89ToSjtsk05(Sjtsk05ToEtrs89(etrs89)), etrs89), 1e-5L);
            }
        }
    }
}

// Turning the signs of the seven parameters is not the inverse: it misses by millimetres, which
// is what inverting the matrix is for.
TEST(Sjtsk05Helmert, DiffersFromTheSignTurnedParameters) {
    const Geocentric etrs89 =
        ToGeocentric(Grs80, {50.0L * RadiansPerDegree, 15.0L * RadiansPerDegree, 100.0L});
    // Rotations +4.9732", +1.529", +5.2484", scale -3.5378 ppm, translations negated.
    const long double rx = 4.9732L * RadiansPerArcSecond;
    const long double ry = 1.529L * RadiansPerArcSecond;
    const long double rz = 5.2484L * RadiansPerArcSecond;
    const long double m = 1.0L - 3.5378e-6L;
    // A first-order rotation matrix. Products of two rotations are missing from it: rx * rz is
    // about 6e-10, which over an Earth radius of 6.4e6 m comes to some 4 mm, the size of miss
    // expected below.
    const Geocentric turned{
        m * (etrs89.X + rz * etrs89.Y - ry * etrs89.Z) - 572.213L,
        m * (-rz * etrs89.X + etrs89.Y + rx * etrs89.Z) - 85.334L,
        m * (ry * etrs89.X - rx * etrs89.Y + etrs89.Z) - 461.94L,
    };
    const long double miss = Distance(turned, Etrs89ToSjtsk05(etrs89));
    EXPECT_GT(miss, 0.001L);
    EXPECT_LT(miss, 0.01L);
}

TEST(Geocentric, GeodeticRoundTripsOnBothEllipsoids) {
    for (const EllipsoidDefinition& ellipsoid : {Grs80, Bessel1841}) {
        // Steps of 11 from -89 run through -1 and 10 and end at 87, so neither the equator nor a
        // pole is met.
        for (long double latitude = -89.0L; latitude <= 89.0L; latitude += 11.0L) {
            for (const long double height : {-100.0L, 0.0L, 250.0L, 9000.0L}) {
                const Geodetic point{latitude * RadiansPerDegree, 0.3L, height};
                const Geodetic back = ToGeodetic(ellipsoid, ToGeocentric(ellipsoid, point));
                // Finer than double can resolve near 1 rad (2.2e-16), so the whole conversion has
                // to stay in long double.
                EXPECT_NEAR(back.Latitude, point.Latitude, 1e-17L);
                EXPECT_NEAR(back.Longitude, point.Longitude, 1e-18L);
                EXPECT_NEAR(back.Height, point.Height, 1e-9L);
            }
        }
    }
}

} // namespace
} // namespace geodesy
