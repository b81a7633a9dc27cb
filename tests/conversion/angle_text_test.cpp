#include "conversion/angle_text.h"

#include "conversion/fixed_text.h"
#include "geodesy/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace trmap {
namespace {

// "\u00B0" is the degree sign; every text is two blanks, the fields, and a closing quote. The
// degrees are those of the SplitDms cases in tests/geodesy/angles_test.cpp.
const struct {
    long double Degrees;
    const char* Text;
} DmsCases[] = {
    {50.0L, "  50\u00B0 00' 00.00\""},
    {7.5L, "   7\u00B0 30' 00.00\""},
    {50.08L, "  50\u00B0 04' 48.00\""},
    {49.99999861L, "  49\u00B0 59' 59.99\""},
    // Seconds below the carry threshold are not carried but round to 60.00 in the text.
    {49.999998889L, "  49\u00B0 59' 60.00\""},
    // 59.999995 seconds are carried into the minutes, and those into the degrees.
    {49.9999999986L, "  50\u00B0 00' 00.00\""},
    // Carried twice, then 360 degrees wrap to 0.
    {359.99999999999L, "   0\u00B0 00' 00.00\""},
    // Single-digit minutes and seconds get a leading zero.
    {12.0347222222L, "  12\u00B0 02' 05.00\""},
};

TEST(DmsText, IsByteExact) {
    for (const auto& c : DmsCases) {
        EXPECT_EQ(DmsText(c.Degrees), c.Text);
    }
}

TEST(DmsText, DegreeSignIsUtf8AndTextHasSixteenCharacters) {
    const std::string text = DmsText(50.08L);
    EXPECT_NE(text.find("\xC2\xB0"), std::string::npos);
    // Sixteen characters, one of them the two-byte degree sign.
    EXPECT_EQ(text.size(), 17U);
}

// DmsText as first written, from a text per field: the reference for the one that appends
// every field to one text.
std::string DmsTextFromFieldTexts(long double degrees) {
    const auto zeroPadded = [](std::string field) {
        if (!field.empty() && field.front() == ' ') {
            field.front() = '0';
        }
        return field;
    };
    const geodesy::Dms dms = geodesy::SplitDms(degrees);
    return "  " + FixedText(dms.D, 2, 0) + "\u00B0 " + zeroPadded(FixedText(dms.M, 2, 0)) + "' " +
           zeroPadded(FixedText(dms.S, 5, 2)) + "\"";
}

// Uniform angles of either sign, angles next to whole minutes and seconds (the carries and
// the zero padding), three-digit and huge degrees, NaN and infinities.
TEST(DmsText, EqualsTheTextsOfItsFields) {
    using Limits = std::numeric_limits<long double>;
    std::vector<long double> angles = {0.0L,
                                       -0.0L,
                                       359.999999999L,
                                       1e30L,
                                       -1e30L,
                                       Limits::max(),
                                       Limits::infinity(),
                                       -Limits::infinity(),
                                       Limits::quiet_NaN()};
    std::mt19937_64 random(20240613);
    for (int i = 0; i < 200000; ++i) {
        const long double unit = ldexpl(static_cast<long double>(random()), -64);
        angles.push_back(-400.0L + 800.0L * unit);
        const long double wholeSeconds = floorl(unit * 360.0L * 3600.0L);
        const long double nearWhole = wholeSeconds / 3600.0L;
        angles.push_back(nextafterl(nearWhole, Limits::infinity()));
        angles.push_back(nextafterl(nearWhole, -Limits::infinity()));
        angles.push_back((wholeSeconds - 0.005L) / 3600.0L);
        angles.push_back((wholeSeconds + 0.995L) / 3600.0L);
    }
    long disagreements = 0;
    for (const long double degrees : angles) {
        const std::string text = DmsText(degrees);
        const std::string expected = DmsTextFromFieldTexts(degrees);
        if (text != expected && ++disagreements <= 10) {
            ADD_FAILURE() << "degrees " << degrees << ": [" << text << "] expected [" << expected
                          << "]";
        }
    }
    EXPECT_EQ(disagreements, 0) << "of " << angles.size() << " angles";
}

// This program's established results for the window's inverse projection.
const struct {
    long double X;
    long double Y;
    const char* Latitude;
    const char* Longitude;
} InverseCases[] = {
    // Longitude 14.9999999956 deg: 59.9998" stay below the carry threshold, show as 60.00.
    {1058218.922L, 703110.915L, "  50\u00B0 00' 00.00\"", "  14\u00B0 59' 60.00\""},
    {1043897.943L, 743106.224L, "  50\u00B0 04' 48.00\"", "  14\u00B0 25' 12.00\""},
    {1159048.159L, 0.0L, "  49\u00B0 30' 00.00\"", "  24\u00B0 50' 00.26\""},
    {1190738.567L, 943830.015L, "  48\u00B0 30' 00.00\"", "  12\u00B0 00' 00.00\""},
};

TEST(KrovakInverseTexts, GivesTheDisplayTextsOfKnownPoints) {
    for (const auto& c : InverseCases) {
        SCOPED_TRACE(c.Latitude);
        const DmsTexts texts = KrovakInverseTexts(c.X, c.Y);
        EXPECT_EQ(texts.Latitude, c.Latitude);
        EXPECT_EQ(texts.Longitude, c.Longitude);
    }
}

} // namespace
} // namespace trmap
