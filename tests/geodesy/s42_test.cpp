/*
 * Holds the S-42 correction to recorded figures, in arc seconds and in radians. A golden point
 * goes from degrees to radians, through KrovakForward to a provisional plane point, and the
 * correction read there is subtracted before a second projection. The correction takes plane
 * coordinates, so the first projection must come before it.
 */
#include "geodesy/classic/s42.h"

#include "geodesy/classic/krovak.h"
#include "geodesy/classic/units.h"
#include "geodesy/krovak.h"
#include "rounded.h"
#include "tests/golden_points.h"

#include <gtest/gtest.h>

namespace geodesy {
// The classic route's names beside the shared ones.
using namespace classic;
namespace {

using testing::Rounded;

// Each golden point projected, corrected and projected again; and back: the plane point's
// iterated inverse is the corrected latitude and longitude (within the inverse's own roundings,
// well under a millimetre).
TEST(S42Correction, GoldenPointsProjectedCorrectedAndProjectedAgain) {
    for (const golden::S42Point& c : golden::S42Points) {
        SCOPED_TRACE(c.X);
        const long double phi = DegToRad(c.Latitude);
        const long double lambda = DegToRad(c.Longitude);
        const PlanePoint provisional = KrovakForward(phi, lambda + FerroOffsetRadians);

        const S42Corrections seconds = S42CorrectionArcSeconds(provisional);
        EXPECT_EQ(Rounded(seconds.DeltaLatitude, 6), c.DeltaLatitudeSeconds);
        EXPECT_EQ(Rounded(seconds.DeltaLongitude, 6), c.DeltaLongitudeSeconds);

        const S42Corrections radians = S42Correction(provisional);
        // The differences are S-42 minus S-JTSK, hence subtracted: -1.297466" at 50 N, 15 E raises
        // the latitude, and X falls from 1058218.922 to 1058173.920.
        const PlanePoint plane = KrovakForward(
            phi - radians.DeltaLatitude, lambda - radians.DeltaLongitude + FerroOffsetRadians);
        EXPECT_EQ(Rounded(plane.X, 3), c.X);
        EXPECT_EQ(Rounded(plane.Y, 3), c.Y);

        const KrovakGeographic back = KrovakInverse(RoundedKrovak, plane);
        // 1e-10 rad is about 0.6 mm on the ground.
        EXPECT_NEAR(back.Latitude, phi - radians.DeltaLatitude, 1e-10L);
        EXPECT_NEAR(back.LongitudeFerro, lambda - radians.DeltaLongitude + FerroOffsetRadians,
                    1e-10L);
    }
}

TEST(S42Correction, InRadiansAtTheKnownPoint) {
    const S42Corrections radians = S42Correction({.X = 1058218.922L, .Y = 703110.915L});
    // The same point as 50 N, 15 E above: -1.297466" / 3600 * pi / 180 = -0.00000629029 rad.
    EXPECT_EQ(Rounded(radians.DeltaLatitude, 11), "-0.00000629029");
    EXPECT_EQ(Rounded(radians.DeltaLongitude, 11), "0.00000994779");
}

TEST(S42Correction, AtTheOriginTheSumsAreTheConstantTerms) {
    const S42Corrections seconds = S42CorrectionArcSeconds({.X = 0.0L, .Y = 0.0L});
    // Compared to the last bit, since terms in X or Y vanish here.
    EXPECT_EQ(seconds.DeltaLatitude, 6.4581309976L);
    EXPECT_EQ(seconds.DeltaLongitude, 2.763002544688L);
    const S42Corrections radians = S42Correction({.X = 0.0L, .Y = 0.0L});
    EXPECT_EQ(radians.DeltaLatitude, 6.4581309976L * OneOver3600 * DegreeFactor);
}

} // namespace
} // namespace geodesy
