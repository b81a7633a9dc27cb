#include "geodesy/classic/datum_shift.h"
#include "geodesy/official/datum_shift.h"

#include "elementary/trigonometric.h"
#include "geodesy/classic/krovak.h"
#include "geodesy/classic/units.h"
#include "geodesy/krovak.h"
#include "rounded.h"
#include "tests/golden_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace geodesy {
// The classic route's names beside the shared ones.
using namespace classic;
namespace {

using testing::Rounded;

long double RadToDeg(long double radians) {
    return radians * RadianFactor;
}

// The Earth-centred steps of the first golden point (a PROJ 9.1 pipeline of the same
// parameters, cart and helmert, gives the same figures to the tenth of a millimetre).
TEST(DatumShift, StepsOfTheFirstGoldenPoint) {
    const golden::Wgs84Point& g = golden::Wgs84Points[0];
    const Geocentric wgs =
        GeodeticToGeocentric(DegToRad(g.Latitude), DegToRad(g.Longitude), g.Height);
    EXPECT_EQ(Rounded(wgs.X, 4), "3967892.0166");
    EXPECT_EQ(Rounded(wgs.Y, 4), "1063193.4615");
    EXPECT_EQ(Rounded(wgs.Z, 4), "4862789.0377");

    const Geocentric jtsk = HelmertToJtsk(wgs);
    EXPECT_EQ(Rounded(jtsk.X, 4), "3967296.9781");
    EXPECT_EQ(Rounded(jtsk.Y, 4), "1063120.6325");
    EXPECT_EQ(Rounded(jtsk.Z, 4), "4862313.7298");
}

// Earth-centred coordinates of a point on the window's Bessel ellipsoid, by the usual forward
// formulas.
Geocentric OnBessel(const Geodetic& point) {
    constexpr long double a = BesselEllipsoid::SemiMajorAxis;
    constexpr long double ratio = BesselEllipsoid::AxisRatio;
    const long double e2 = 1.0L - ratio * ratio;
    const long double n =
        a / sqrtl(1.0L - e2 * elementary::Sin(point.Latitude) * elementary::Sin(point.Latitude));
    return {(n + point.Height) * elementary::Cos(point.Latitude) * elementary::Cos(point.Longitude),
            (n + point.Height) * elementary::Cos(point.Latitude) * elementary::Sin(point.Longitude),
            (n * (1.0L - e2) + point.Height) * elementary::Sin(point.Latitude)};
}

// Each golden point through the datum shift and the projection; and back: its Bessel point is
// the Earth-centred point the Helmert transformation gave, to a micrometre.
TEST(DatumShift, GoldenPoints) {
    for (const golden::Wgs84Point& g : golden::Wgs84Points) {
        SCOPED_TRACE(g.X);
        const long double latitude = DegToRad(g.Latitude);
        const long double longitude = DegToRad(g.Longitude);
        const Geodetic bessel = Wgs84ToBessel(latitude, longitude, g.Height);
        EXPECT_EQ(Rounded(RadToDeg(bessel.Latitude), 10), g.BesselLatitude);
        EXPECT_EQ(Rounded(RadToDeg(bessel.Longitude), 10), g.BesselLongitude);
        EXPECT_EQ(Rounded(bessel.Height, 3), g.BesselHeight);
        const PlanePoint plane =
            KrovakForward(bessel.Latitude, bessel.Longitude + FerroOffsetRadians);
        EXPECT_EQ(Rounded(plane.X, 3), g.X);
        EXPECT_EQ(Rounded(plane.Y, 3), g.Y);

        const Geocentric jtsk = HelmertToJtsk(GeodeticToGeocentric(latitude, longitude, g.Height));
        const Geocentric back = OnBessel(bessel);
        EXPECT_NEAR(back.X, jtsk.X, 1e-6L);
        EXPECT_NEAR(back.Y, jtsk.Y, 1e-6L);
        EXPECT_NEAR(back.Z, jtsk.Z, 1e-6L);
    }
}

// Bowring's single step returns a Bessel point built by the usual forward formulas.
TEST(GeocentricToBessel, ReturnsPointsOfTheBesselEllipsoid) {
    constexpr long double a = BesselEllipsoid::SemiMajorAxis;
    const struct {
        long double Latitude, Longitude, Height;
    } points[] = {{48.5L, 12.0L, 0.0L},
                  {50.0L, 15.0L, -44.795L},
                  {51.2L, 19.0L, 1602.0L},
                  {49.3L, 16.6L, 8848.0L}};
    for (const auto& point : points) {
        const long double phi = DegToRad(point.Latitude);
        const long double lambda = DegToRad(point.Longitude);
        const Geodetic back = GeocentricToBessel(OnBessel({phi, lambda, point.Height}));
        // A micrometre on the ground is about 1.6e-13 rad of latitude.
        EXPECT_LT(fabsl(back.Latitude - phi) * a, 1e-6L);
        EXPECT_LT(fabsl(back.Longitude - lambda) * a, 1e-6L);
        EXPECT_LT(fabsl(back.Height - point.Height), 1e-6L);
    }
}

long double Distance(const Geocentric& a, const Geocentric& b) {
    return sqrtl((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

// Points over Czechia and beyond, from the sea to 3 km up.
TEST(Sjtsk05Helmert, TheInverseIsExact) {
    for (long double latitude = 45.0L; latitude <= 55.0L; latitude += 2.5L) {
        for (long double longitude = 10.0L; longitude <= 22.0L; longitude += 3.0L) {
            for (const long double height : {0.0L, 3000.0L}) {
                const Geocentric etrs89 = ToGeocentric(
                    EpsgGrs80, {latitude * RadiansPerDegree, longitude * RadiansPerDegree, height});
                EXPECT_LE(Distance(Sjtsk05ToEtrs89(Etrs89ToSjtsk05(etrs89)), etrs89), 1e-5L);
                EXPECT_LE(Distance(Etrs89ToSjtsk05(Sjtsk05ToEtrs89(etrs89)), etrs89), 1e-5L);
            }
        }
    }
}

// Turning the signs of the seven parameters is not the inverse: it misses by millimetres, which
// is what inverting the matrix is for.
TEST(Sjtsk05Helmert, DiffersFromTheSignTurnedParameters) {
    const Geocentric etrs89 =
        ToGeocentric(EpsgGrs80, {50.0L * RadiansPerDegree, 15.0L * RadiansPerDegree, 100.0L});
    // Rotations +4.9732", +1.529", +5.2484", scale -3.5378 ppm, translations negated.
    const long double rx = 4.9732L * RadiansPerArcSecond;
    const long double ry = 1.529L * RadiansPerArcSecond;
    const long double rz = 5.2484L * RadiansPerArcSecond;
    const long double m = 1.0L - 3.5378e-6L;
    const Geocentric turned{
        m * (etrs89.X + rz * etrs89.Y - ry * etrs89.Z) - 572.213L,
        m * (-rz * etrs89.X + etrs89.Y + rx * etrs89.Z) - 85.334L,
        m * (ry * etrs89.X - rx * etrs89.Y + etrs89.Z) - 461.94L,
    };
    const long double miss = Distance(turned, Etrs89ToSjtsk05(etrs89));
    EXPECT_GT(miss, 0.001L);
    EXPECT_LT(miss, 0.01L);
}

// A place worked out once and put at several heights gives ToGeocentric's bits: random places
// over Czechia and beyond, at the heights the official way back steps through and others.
TEST(Geocentric, PlaceAtHeightIsToGeocentricBitForBit) {
    std::mt19937_64 random(15);
    const auto unit = [&random] { return static_cast<long double>(random()) * 0x1p-64L; };
    const auto sameBits = [](const Geocentric& a, const Geocentric& b) {
        return std::memcmp(&a.X, &b.X, 10) == 0 && std::memcmp(&a.Y, &b.Y, 10) == 0 &&
               std::memcmp(&a.Z, &b.Z, 10) == 0;
    };
    for (const EllipsoidDefinition& ellipsoid : {EpsgGrs80, EpsgBessel1841}) {
        for (int k = 0; k < 20000; ++k) {
            const long double latitude = (45.0L + 10.0L * unit()) * RadiansPerDegree;
            const long double longitude = (8.0L + 16.0L * unit()) * RadiansPerDegree;
            const GeocentricPlace place = PlaceOf(ellipsoid, latitude, longitude);
            for (const long double height : {0.0L, -0.0L, 45.123456789L, -45.1L, 1602.7L, 9000.0L,
                                             -1000.0L + 5000.0L * unit()}) {
                ASSERT_TRUE(sameBits(AtHeight(place, height),
                                     ToGeocentric(ellipsoid, {latitude, longitude, height})))
                    << latitude << " " << longitude << " " << height;
            }
        }
    }
}

TEST(Geocentric, GeodeticRoundTripsOnBothEllipsoids) {
    for (const EllipsoidDefinition& ellipsoid : {EpsgGrs80, EpsgBessel1841}) {
        for (long double latitude = -89.0L; latitude <= 89.0L; latitude += 11.0L) {
            for (const long double height : {-100.0L, 0.0L, 250.0L, 9000.0L}) {
                const Geodetic point{latitude * RadiansPerDegree, 0.3L, height};
                const Geodetic back = ToGeodetic(ellipsoid, ToGeocentric(ellipsoid, point));
                EXPECT_NEAR(back.Latitude, point.Latitude, 1e-17L);
                EXPECT_NEAR(back.Longitude, point.Longitude, 1e-18L);
                EXPECT_NEAR(back.Height, point.Height, 1e-9L);
            }
        }
    }
}

// ToGeodetic takes the sine and cosine of the latitude it ends with from its iteration's last
// step; it must give ToGeodeticPlain's bits everywhere, and ToGeodeticWithSine the sine of
// elementary::Sin too: random points over Czechia at the heights
// the official way back steps through (which move the latitude by a few units in the last place
// from step to step), random points of the whole Earth from deep below to far above the surface,
// and the special points (the poles, the equator, the axis, the centre).
TEST(Geocentric, GeodeticIsThePlainIterationBitForBit) {
    std::mt19937_64 random(17);
    const auto unit = [&random] { return static_cast<long double>(random()) * 0x1p-64L; };
    const auto sameBits = [](const Geodetic& a, const Geodetic& b) {
        return std::memcmp(&a.Latitude, &b.Latitude, 10) == 0 &&
               std::memcmp(&a.Longitude, &b.Longitude, 10) == 0 &&
               std::memcmp(&a.Height, &b.Height, 10) == 0;
    };
    struct Area {
        long double LowLatitude, HighLatitude; // degrees
        long double LowLongitude, HighLongitude;
        long double LowHeight, HighHeight; // metres
    };
    constexpr Area areas[] = {
        {48.5L, 51.1L, 12.0L, 19.0L, -100.0L, 1700.0L},       // Czechia
        {48.5L, 51.1L, 12.0L, 19.0L, 40.0L, 40.001L},         // the way back's height steps
        {-90.0L, 90.0L, -180.0L, 180.0L, -6.3e6L, 4e7L},      // anywhere
        {-1e-6L, 1e-6L, -180.0L, 180.0L, -1000.0L, 1000.0L},  // at the equator
        {89.999L, 90.0L, -180.0L, 180.0L, -1000.0L, 1000.0L}, // at the pole
    };
    for (const EllipsoidDefinition& ellipsoid : {EpsgGrs80, EpsgBessel1841}) {
        for (const Area& area : areas) {
            for (int k = 0; k < 20000; ++k) {
                const Geodetic point{
                    (area.LowLatitude + (area.HighLatitude - area.LowLatitude) * unit()) *
                        RadiansPerDegree,
                    (area.LowLongitude + (area.HighLongitude - area.LowLongitude) * unit()) *
                        RadiansPerDegree,
                    area.LowHeight + (area.HighHeight - area.LowHeight) * unit()};
                const Geocentric geocentric = ToGeocentric(ellipsoid, point);
                const Geodetic plain = ToGeodeticPlain(ellipsoid, geocentric);
                const GeodeticWithSine withSine = ToGeodeticWithSine(ellipsoid, geocentric);
                const long double sine = elementary::Sin(plain.Latitude);
                ASSERT_TRUE(sameBits(ToGeodetic(ellipsoid, geocentric), plain) &&
                            sameBits(withSine.Point, plain) &&
                            std::memcmp(&withSine.SinLatitude, &sine, 10) == 0)
                    << point.Latitude << " " << point.Longitude << " " << point.Height;
            }
        }
        for (const Geocentric& special :
             {Geocentric{0.0L, 0.0L, 6356752.3L}, Geocentric{0.0L, 0.0L, -6356752.3L},
              Geocentric{6378137.0L, 0.0L, 0.0L}, Geocentric{-0.0L, 0.0L, -0.0L},
              Geocentric{0.0L, 0.0L, 0.0L}}) {
            EXPECT_TRUE(
                sameBits(ToGeodetic(ellipsoid, special), ToGeodeticPlain(ellipsoid, special)))
                << special.X << " " << special.Y << " " << special.Z;
        }
    }
}

} // namespace
} // namespace geodesy
