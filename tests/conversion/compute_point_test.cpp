// The unit in which the shown angles of ETRS89 input are taken from the official route's
// inverse: the window's rounded RadianFactor, not the exact 180/pi.
#include "conversion/compute_point.h"

#include "conversion/number_format.h"
#include "geodesy/angles.h"
#include "geodesy/official/krovak_epsg.h"

#include <gtest/gtest.h>

namespace trmap {
namespace {

// Angles (rad) a few units in the last place from where the two units round the seconds apart:
// 49 deg 30' 00.005" north and 15 deg 00' 00.005" east of Greenwich, each taken back to
// radians half-way between the two units. Each shows .01" by the rounded factor and would show
// .00" by the exact one, so that each line of the conversion is held to its unit.
TEST(OfficialInverseTexts, TakeTheRadiansToDegreesByTheRoundedFactor) {
    const long double exact = 180.0L / geodesy::Pi;
    const struct {
        const char* Angle;
        geodesy::KrovakGeographic Back;
        const char* Latitude;
        const char* Longitude;
        const char* ExactLatitude; // as 180/pi would show them
        const char* ExactLongitude;
    } cases[] = {
        {"latitude",
         {.Latitude = 0.863938003977877195063L,
          .LongitudeFerro = (15.0L + geodesy::EpsgFerroOffsetDegrees) * geodesy::RadiansPerDegree},
         "  49° 30' 00.01\"",
         "  15° 00' 00.00\"",
         "  49° 30' 00.00\"",
         "  15° 00' 00.00\""},
        {"longitude",
         {.Latitude = 49.5L * geodesy::RadiansPerDegree,
          .LongitudeFerro = 0.570140913225498383358L},
         "  49° 30' 00.00\"",
         "  15° 00' 00.01\"",
         "  49° 30' 00.00\"",
         "  15° 00' 00.00\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Angle);
        const DmsTexts texts = OfficialInverseTexts(c.Back);
        EXPECT_EQ(texts.Latitude, c.Latitude);
        EXPECT_EQ(texts.Longitude, c.Longitude);
        EXPECT_EQ(DmsText(c.Back.Latitude * exact), c.ExactLatitude);
        EXPECT_EQ(DmsText(c.Back.LongitudeFerro * exact - geodesy::EpsgFerroOffsetDegrees),
                  c.ExactLongitude);
    }
}

} // namespace
} // namespace trmap
