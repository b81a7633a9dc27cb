/*
 * Pins the inverse in degrees two ways: fixed plane points must give set longitudes to ten
 * decimals, and forward results must return with a small offset of known sign.
 */
#include "geodesy/krovak.h"

#include "geodesy/angles.h"
#include "rounded.h"

#include <gtest/gtest.h>

#include <cmath>

namespace geodesy {
namespace {

using testing::Rounded;

TEST(KrovakInverseDegrees, KnownPointsInDegrees) {
    const GeographicDegrees p = KrovakInverseDegrees(1058218.922L, 703110.915L);
    EXPECT_EQ(Rounded(p.Longitude, 10), "14.9999999956");
    // Y = 0 is the axis meridian, 42.5 degrees east of Ferro, so only the longitude constants
    // show.
    const GeographicDegrees axis = KrovakInverseDegrees(1159048.159L, 0.0L);
    EXPECT_EQ(Rounded(axis.Longitude, 10), "24.8334068361");
}

// The series starts from U0 = 49 27' 35.84625" while the forward gives 35.846" at 49 30', and
// 1/alpha is rounded: a round trip comes back slightly north and east.
TEST(KrovakInverseDegrees, RoundTripComesBackSlightlyNorthAndEast) {
    const struct {
        long double Latitude;
        long double Longitude;
    } points[] = {{50.0L, 15.0L}, {50.08L, 14.42L}, {48.5L, 12.0L}, {51.2L, 19.0L}};
    for (const auto& point : points) {
        // Keep the plane point unrounded: half a millimetre is about 7e-9 degrees of longitude
        // here, more than the limits below.
        const PlanePoint plane =
            KrovakForward(DegToRad(point.Latitude), AddFerroOffset(DegToRad(point.Longitude)));
        const GeographicDegrees back = KrovakInverseDegrees(plane.X, plane.Y);
        const long double dLatitude = back.Latitude - point.Latitude;
        const long double dLongitude = back.Longitude - point.Longitude;
        // Lower limits above zero make an exact return fail too.
        EXPECT_GT(dLatitude, 0.000000004L);
        EXPECT_LT(dLatitude, 0.000000010L);
        EXPECT_GT(dLongitude, 0.000000001L);
        EXPECT_LT(dLongitude, 0.000000003L);
    }
}

} // namespace
} // namespace geodesy
