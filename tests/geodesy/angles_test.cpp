#include "geodesy/angles.h"
#include "geodesy/classic/units.h"

#include "elementary/trigonometric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace geodesy {
// The classic route's names beside the shared ones.
using namespace classic;
namespace {

struct DmsCase {
    long double Degrees;
    long double D, M, S;      // after the carry rules
    long double SecondsSlack; // how far S may be from the listed figure
    const char* Text;         // as DmsText shows it (tests/conversion/number_format_test.cpp)
};

// "\u00B0" is the degree sign; every text is two blanks, the fields, and a closing quote.
const DmsCase DmsCases[] = {
    {50.0L, 50, 0, 0, 0, "  50\u00B0 00' 00.00\""},
    {7.5L, 7, 30, 0, 0, "   7\u00B0 30' 00.00\""},
    {50.08L, 50, 4, 48, 1e-9L, "  50\u00B0 04' 48.00\""},
    {49.99999861L, 49, 59, 59.994996L, 1e-6L, "  49\u00B0 59' 59.99\""},
    // Seconds below the carry threshold are not carried but round to 60.00 in the text.
    {49.999998889L, 49, 59, 59.9960004L, 1e-6L, "  49\u00B0 59' 60.00\""},
    // 59.999995 seconds are carried into the minutes, and those into the degrees.
    {49.9999999986L, 50, 0, 0, 0, "  50\u00B0 00' 00.00\""},
    // Carried twice, then 360 degrees wrap to 0.
    {359.99999999999L, 0, 0, 0, 0, "   0\u00B0 00' 00.00\""},
    // Single-digit minutes and seconds get a leading zero.
    {12.0347222222L, 12, 2, 5, 1e-6L, "  12\u00B0 02' 05.00\""},
};

TEST(SplitDms, AppliesTheCarryRules) {
    for (const DmsCase& c : DmsCases) {
        SCOPED_TRACE(c.Text);
        const Dms dms = SplitDms(c.Degrees);
        EXPECT_EQ(dms.D, c.D);
        EXPECT_EQ(dms.M, c.M);
        EXPECT_LE(fabsl(dms.S - c.S), c.SecondsSlack);
    }
}

TEST(Sign, GivesMinusOneZeroOrPlusOne) {
    EXPECT_EQ(Sign(0.0L), 0);
    EXPECT_EQ(Sign(-0.0L), 0);
    EXPECT_EQ(Sign(-0.0001L), -1);
    EXPECT_EQ(Sign(123456.7L), 1);
    EXPECT_EQ(Sign(-1e-4000L), -1);
}

TEST(DegToRad, UsesTheExtendedDegreeFactor) {
    EXPECT_EQ(DegToRad(180.0L), 180.0L * 0.017453292519943295732L);
    // The factor is 1/57.295779513082321, a little off pi/180 in the last digits.
    EXPECT_LE(fabsl(DegToRad(180.0L) - 3.14159265358979323846L), 1e-17L);
}

TEST(AddFerroOffset, AddsTheOffsetOfGreenwichEastOfFerro) {
    const long double sum = AddFerroOffset(DegToRad(15.0L));
    const long double direct = DegToRad(32.6665931667L);
    // Within one unit in the last place.
    EXPECT_LE(fabsl(sum - direct), nextafterl(direct, 1.0L) - direct);
    // The degree value and the radian constant name the same meridian.
    EXPECT_LE(fabsl(DegToRad(FerroOffsetDegrees) - FerroOffsetRadians), 1e-19L);
}

TEST(Power, IsExpOfExponentTimesLogBase) {
    EXPECT_LE(fabsl(Power(2.0L, 10.0L) - 1024.0L), 1e-15L);
    EXPECT_LE(fabsl(Power(9.0L, 0.5L) - 3.0L), 1e-18L);
    // Base first, exponent second.
    EXPECT_LE(fabsl(Power(10.0L, 2.0L) - 100.0L), 1e-16L);
}

TEST(Tan, IsSineOverCosine) {
    EXPECT_EQ(Tan(0.7L), elementary::Sin(0.7L) / elementary::Cos(0.7L));
}

} // namespace
} // namespace geodesy
