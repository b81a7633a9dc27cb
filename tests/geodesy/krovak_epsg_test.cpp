#include "geodesy/official/krovak_epsg.h"

#include "elementary/trigonometric.h"
#include "geodesy/classic/krovak.h"
#include "geodesy/krovak.h"
#include "geodesy/official/modified_krovak.h"
#include "rounded.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

namespace geodesy {
// The classic route's names beside the shared ones.
using namespace classic;
namespace {

using testing::Rounded;

// The worked example of EPSG Guidance Note 7-2 for Krovak and Krovak Modified: S-JTSK (or
// S-JTSK/05) latitude 50 deg 12' 32.442" N, longitude 16 deg 50' 59.179" E of Greenwich. It
// prints southing 1 050 538.63 m, westing 568 991.00 m, and for the modified form, with its
// false origin of 5 000 000 m, 6 050 538.71 m and 5 568 990.91 m.
constexpr long double ExampleLatitude = Degrees(50.0L, 12.0L, 32.442L) * RadiansPerDegree;
constexpr long double ExampleLongitudeFerro =
    (Degrees(16.0L, 50.0L, 59.179L) + EpsgFerroOffsetDegrees) * RadiansPerDegree;

TEST(KrovakEpsg, GuidanceNoteExample) {
    const PlanePoint krovak = KrovakForward(EpsgKrovak(), ExampleLatitude, ExampleLongitudeFerro);
    EXPECT_EQ(Rounded(krovak.X, 2), "1050538.63");
    EXPECT_EQ(Rounded(krovak.Y, 2), "568991.00");
    const PlanePoint modified = ModifiedKrovakFromKrovak(krovak);
    EXPECT_EQ(Rounded(modified.X + 5000000.0L, 2), "6050538.71");
    EXPECT_EQ(Rounded(modified.Y + 5000000.0L, 2), "5568990.91");
}

// The way back of the same example: its southing and westing (and their modified form) give
// the latitude and longitude it started from, to the thousandth of an arc second it prints them
// to (cs2cs EPSG:5513 EPSG:4156 gives 32.44201" and 59.17877" for the first).
TEST(KrovakEpsg, GuidanceNoteExampleBack) {
    // Degrees, minutes and seconds of an angle in radians, seconds to three decimals.
    const auto dms = [](long double radians) {
        const long double degrees = radians / RadiansPerDegree;
        const long double whole = std::trunc(degrees);
        const long double minutes = std::trunc((degrees - whole) * 60.0L);
        return Rounded(whole, 0) + " " + Rounded(minutes, 0) + " " +
               Rounded(((degrees - whole) * 60.0L - minutes) * 60.0L, 3);
    };
    const auto expectExamplePoint = [&dms](const PlanePoint& krovak, const char* name) {
        const KrovakGeographic back = KrovakInverse(EpsgKrovak(), krovak);
        EXPECT_EQ(dms(back.Latitude), "50 12 32.442") << name;
        EXPECT_EQ(dms(back.LongitudeFerro - EpsgFerroOffsetDegrees * RadiansPerDegree),
                  "16 50 59.179")
            << name;
    };
    expectExamplePoint({.X = 1050538.63L, .Y = 568991.00L}, "Krovak");
    expectExamplePoint(
        KrovakFromModifiedKrovak({.X = 6050538.71L - 5000000.0L, .Y = 5568990.91L - 5000000.0L}),
        "modified Krovak");
}

// The EPSG definition agrees with the rounded constants (K rounded to 1.003419164 above all) to
// within a millimetre.
TEST(KrovakEpsg, AgreesWithTheRoundedConstants) {
    for (long double latitude = 48.5L; latitude <= 51.0L; latitude += 0.5L) {
        for (long double longitude = 12.0L; longitude <= 19.0L; longitude += 1.0L) {
            const long double phi = latitude * RadiansPerDegree;
            const long double lambda = (longitude + EpsgFerroOffsetDegrees) * RadiansPerDegree;
            const PlanePoint epsg = KrovakForward(EpsgKrovak(), phi, lambda);
            const PlanePoint rounded = KrovakForward(RoundedKrovak, phi, lambda);
            EXPECT_NEAR(epsg.X, rounded.X, 0.001L);
            EXPECT_NEAR(epsg.Y, rounded.Y, 0.001L);
        }
    }
}

TEST(KrovakEpsg, InversesReturnToTheStart) {
    for (long double latitude = 47.5L; latitude <= 51.5L; latitude += 0.5L) {
        for (long double longitude = 11.0L; longitude <= 23.0L; longitude += 1.5L) {
            const long double phi = latitude * RadiansPerDegree;
            const long double lambda = (longitude + EpsgFerroOffsetDegrees) * RadiansPerDegree;
            const PlanePoint krovak = KrovakForward(EpsgKrovak(), phi, lambda);
            const KrovakGeographic back = KrovakInverse(EpsgKrovak(), krovak);
            EXPECT_NEAR(back.Latitude, phi, 1e-16L); // 0.6 nm on the ground
            EXPECT_NEAR(back.LongitudeFerro, lambda, 1e-16L);
            const PlanePoint modified = ModifiedKrovakFromKrovak(krovak);
            const PlanePoint unmodified = KrovakFromModifiedKrovak(modified);
            EXPECT_NEAR(unmodified.X, krovak.X, 1e-9L);
            EXPECT_NEAR(unmodified.Y, krovak.Y, 1e-9L);
        }
    }
}

// The inverse with the sines gives KrovakInverse's latitude and longitude and the sine and cosine
// of that latitude, bit for bit, with both definitions: random points over the area of S-JTSK and
// far beyond it.
TEST(KrovakInverse, SinesAreThoseOfTheLatitude) {
    std::mt19937_64 random(23);
    const auto unit = [&random] { return static_cast<long double>(random()) * 0x1p-64L; };
    const auto sameBits = [](long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; };
    struct Area {
        long double LowX, HighX, LowY, HighY; // metres
    };
    constexpr Area areas[] = {
        {930000.0L, 1250000.0L, 420000.0L, 910000.0L}, // Czechia
        {100000.0L, 3000000.0L, -2000000.0L, 2000000.0L},
    };
    for (const KrovakDefinition* definition : {&RoundedKrovak, &EpsgKrovak()}) {
        for (const Area& area : areas) {
            for (int k = 0; k < 30000; ++k) {
                const PlanePoint plane{.X = area.LowX + (area.HighX - area.LowX) * unit(),
                                       .Y = area.LowY + (area.HighY - area.LowY) * unit()};
                const KrovakGeographic plain = KrovakInverse(*definition, plane);
                const KrovakGeographicSines fast = KrovakInverseWithSines(*definition, plane);
                ASSERT_TRUE(sameBits(fast.Geographic.Latitude, plain.Latitude) &&
                            sameBits(fast.Geographic.LongitudeFerro, plain.LongitudeFerro) &&
                            sameBits(fast.SinLatitude, elementary::Sin(plain.Latitude)) &&
                            sameBits(fast.CosLatitude, elementary::Cos(plain.Latitude)))
                    << plane.X << " " << plane.Y;
            }
        }
    }
}

// The near inverse beside the exact one over Czechia: the latitude within 7e-16 rad, its sine
// and cosine those of its own latitude, the longitude to the bit.
TEST(KrovakInverseWithSinesNear, StaysWithinItsBoundOfTheExactInverse) {
    std::mt19937_64 random(29);
    const auto unit = [&random] { return static_cast<long double>(random()) * 0x1p-64L; };
    long double largest = 0.0L;
    for (int k = 0; k < 30000; ++k) {
        const PlanePoint plane{.X = 930000.0L + 320000.0L * unit(),
                               .Y = 420000.0L + 490000.0L * unit()};
        const KrovakGeographicSines exact = KrovakInverseWithSines(EpsgKrovak(), plane);
        const KrovakGeographicSines near = KrovakInverseWithSinesNear(EpsgKrovak(), plane);
        largest = std::max(largest, fabsl(near.Geographic.Latitude - exact.Geographic.Latitude));
        ASSERT_EQ(near.Geographic.LongitudeFerro, exact.Geographic.LongitudeFerro) << k;
        ASSERT_EQ(near.SinLatitude, elementary::Sin(near.Geographic.Latitude)) << k;
        ASSERT_EQ(near.CosLatitude, elementary::Cos(near.Geographic.Latitude)) << k;
    }
    EXPECT_LE(largest, 7e-16L);
}

} // namespace
} // namespace geodesy
