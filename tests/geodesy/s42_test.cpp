#include "geodesy/s42.h"

#include "geodesy/krovak.h"
#include "rounded.h"

#include <gtest/gtest.h>

namespace geodesy {
namespace {

using testing::Rounded;

struct S42Case {
    long double Latitude;  // S-42, degrees
    long double Longitude; // S-42, degrees east of Greenwich
    const char* DeltaLatitudeSeconds;
    const char* DeltaLongitudeSeconds;
    const char* X; // after the correction, metres
    const char* Y;
};

const S42Case KnownPoints[] = {
    {50.0L, 15.0L, "-1.297466", "2.051879", "1058173.920", "703146.274"},
    {50.08L, 14.42L, "-1.364429", "2.342563", "1043849.840", "743146.610"},
};

TEST(S42Correction, KnownPointsProjectedCorrectedAndProjectedAgain) {
    for (const S42Case& c : KnownPoints) {
        SCOPED_TRACE(c.X);
        const long double phi = DegToRad(c.Latitude);
        const long double lambda = DegToRad(c.Longitude);
        const PlanePoint provisional = KrovakForward(phi, lambda + FerroOffsetRadians);

        const S42Corrections seconds = S42CorrectionArcSeconds(provisional);
        EXPECT_EQ(Rounded(seconds.DeltaLatitude, 6), c.DeltaLatitudeSeconds);
        EXPECT_EQ(Rounded(seconds.DeltaLongitude, 6), c.DeltaLongitudeSeconds);

        const S42Corrections radians = S42Correction(provisional);
        const PlanePoint plane = KrovakForward(
            phi - radians.DeltaLatitude, lambda - radians.DeltaLongitude + FerroOffsetRadians);
        EXPECT_EQ(Rounded(plane.X, 3), c.X);
        EXPECT_EQ(Rounded(plane.Y, 3), c.Y);
    }
}

TEST(S42Correction, InRadiansAtTheKnownPoint) {
    const S42Corrections radians = S42Correction({.X = 1058218.922L, .Y = 703110.915L});
    EXPECT_EQ(Rounded(radians.DeltaLatitude, 11), "-0.00000629029");
    EXPECT_EQ(Rounded(radians.DeltaLongitude, 11), "0.00000994779");
}

TEST(S42Correction, AtTheOriginTheSumsAreTheConstantTerms) {
    const S42Corrections seconds = S42CorrectionArcSeconds({.X = 0.0L, .Y = 0.0L});
    EXPECT_EQ(seconds.DeltaLatitude, 6.4581309976L);
    EXPECT_EQ(seconds.DeltaLongitude, 2.763002544688L);
    const S42Corrections radians = S42Correction({.X = 0.0L, .Y = 0.0L});
    EXPECT_EQ(radians.DeltaLatitude, 6.4581309976L * OneOver3600 * DegreeFactor);
}

} // namespace
} // namespace geodesy
