#include "conversion/number_format.h"

#include "conversion/compute_point.h"
#include "conversion/parse_number.h"
#include "geodesy/angles.h"
#include "tests/golden_points.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace trmap {
namespace {

struct FixedCase {
    long double Value;
    int Width;
    int Decimals;
};

std::string Printf(const FixedCase& c) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%*.*Lf", c.Width, c.Decimals, c.Value);
    return buffer;
}

// snprintf follows the C locale; compare in "C" and put the caller's locale back.
class FixedTextVersusPrintf : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, "C");
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_F(FixedTextVersusPrintf, AgreesOnWidthsSignsAndRounding) {
    const FixedCase cases[] = {
        {1058218.9224L, 20, 3},
        {703110.915L, 9, 3},
        {-703110.9154L, 13, 2},
        {0.0L, 2, 0},
        {7.0L, 2, 0},
        {59.995L, 5, 2},
        {59.994996L, 5, 2},
        {-0.0001L, 9, 3},
        {-0.0L, 9, 3},
        {-0.0L, 0, 0},
        {0.125L, 0, 2},
        {0.375L, 0, 2},
        {2.5L, 0, 0},
        {3.5L, 0, 0},
        {-2.5L, 0, 0},
        {123456789.5L, 3, 1},
        {1e25L, 10, 2},
        {1.0L / 3.0L, 30, 25},
        {-44.7951234L, 10, 2},
        {0.0005L, 9, 3},
        {-0.0005L, 9, 3},
        {1e-4000L, 9, 3},
        {99.9995L, 8, 3},
        {254.91449999L, 9, 2},
        // The window's formats and their corner cases.
        {703110.915L, 20, 3},
        {-44.7951L, 9, 3},
        {254.9144L, 9, 3},
        {12.345L, 10, 2},
        {-12.345L, 13, 2},
        {0.5L, 9, 2},
        {-1234567.891L, 5, 3},
        {-0.0004L, 9, 3},
        {0.0015L, 9, 3},
        {2.675L, 0, 2},
        {1e20L, 20, 3},
        {-1e-4000L, 20, 3},
        {999.9995L, 9, 3},
        {-999.9995L, 9, 3},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(FixedText(c.Value, c.Width, c.Decimals), Printf(c));
    }
}

TEST(FixedText, KeepsNumbersWiderThanTheField) {
    EXPECT_EQ(FixedText(1058218.922L, 3, 3), "1058218.922");
    EXPECT_EQ(FixedText(-1.5L, 5, 2), "-1.50");
    EXPECT_EQ(FixedText(-1.5L, 6, 2), " -1.50");
}

// Digits, width, sign and rounding are FixedText's (compared with printf in its own tests);
// here only what FormatFixed adds: the separator, and no dependence on the C locale.
TEST(FormatFixed, PutsTheSeparatorInPlaceOfThePoint) {
    EXPECT_EQ(FormatFixed(703110.915L, 20, 3, ","), "          703110,915");
    EXPECT_EQ(FormatFixed(-44.795L, 9, 3, ","), "  -44,795");
    EXPECT_EQ(FormatFixed(7.0L, 3, 0, ","), "  7");
}

// Formatting does not follow the C locale: the caller chooses the separator.
TEST(FormatFixed, IgnoresTheCLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // By its Linux name, or by its Windows one.
    if (std::setlocale(LC_ALL, "cs_CZ.UTF-8") == nullptr &&
        std::setlocale(LC_ALL, "Czech") == nullptr) {
        GTEST_SKIP() << "locale cs_CZ.UTF-8 is not installed (tools/setup generates it)";
    }
    const std::string text = FormatFixed(1058218.922L, 20, 3);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(text, "         1058218.922");
}

using Limits = std::numeric_limits<long double>;

struct UnitsCase {
    long double Value;
    int Decimals;
    bool Negative;
    std::uint64_t Units;
};

// The rounding itself; FixedText's texts are compared with printf in the differential test.
TEST(RoundToDecimalUnits, RoundsToNearestAndExactHalvesToEven) {
    const UnitsCase cases[] = {
        {1058218.9224L, 3, false, 1058218922},
        {-703110.9156L, 2, true, 70311092},
        {0.125L, 2, false, 12}, // exact half: down to even
        {0.375L, 2, false, 38}, // exact half: up to even
        {2.5L, 0, false, 2},
        {3.5L, 0, false, 4},
        {-2.5L, 0, true, 2},
        {0.5L, 0, false, 0},
        {1.5L, 0, false, 2},
        {-0.0004L, 3, true, 0},
        {-0.0L, 3, true, 0},
        {0.0L, 0, false, 0},
        {Limits::denorm_min(), 19, false, 0},
        {-Limits::min(), 19, true, 0},
        // The largest units there are.
        {ldexpl(1.0L, 64) - 1.0L, 0, false, UINT64_MAX},
        {1.0L, 19, false, 10000000000000000000ULL},
    };
    for (const UnitsCase& c : cases) {
        const auto units = RoundToDecimalUnits(c.Value, c.Decimals);
        ASSERT_TRUE(units.has_value()) << c.Value;
        EXPECT_EQ(units->Negative, c.Negative) << c.Value;
        EXPECT_EQ(units->Units, c.Units) << c.Value;
    }
}

// These must go the plain way; an empty result is how the fast path says so.
TEST(RoundToDecimalUnits, LeavesWhatDoesNotFitSixtyFourBitsToTheCaller) {
    const struct {
        long double Value;
        int Decimals;
    } cases[] = {
        {Limits::quiet_NaN(), 2},
        {-Limits::infinity(), 2},
        {ldexpl(1.0L, 64), 0},
        {-ldexpl(1.0L, 64), 0},
        {2.0L, 19}, // 2 * 10^19 > 2^64
        {1.0L, 20}, // decimals beyond the table
        {1.0L, -1},
        {Limits::max(), 3},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(RoundToDecimalUnits(c.Value, c.Decimals).has_value())
            << c.Value << " at " << c.Decimals;
    }
}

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

// The window's inverse projection of the golden points' printed X and Y as texts. Source: this
// program's own definition (the fixed series of geodesy/krovak.cpp); met byte for byte.
const struct {
    const golden::ProjectedPoint& Point; // its printed X and Y are the input
    const char* Latitude;
    const char* Longitude;
} InverseCases[] = {
    // Longitude 14.9999999956 deg: 59.9998" stay below the carry threshold, show as 60.00.
    {golden::BesselPoints[0], "  50\u00B0 00' 00.00\"", "  14\u00B0 59' 60.00\""},
    {golden::BesselPoints[1], "  50\u00B0 04' 48.00\"", "  14\u00B0 25' 12.00\""},
    {golden::BesselPoints[4], "  49\u00B0 30' 00.00\"", "  24\u00B0 50' 00.26\""},
    {golden::BesselPoints[2], "  48\u00B0 30' 00.00\"", "  12\u00B0 00' 00.00\""},
};

TEST(KrovakInverseTexts, GivesTheDisplayTextsOfTheGoldenPoints) {
    for (const auto& c : InverseCases) {
        SCOPED_TRACE(c.Latitude);
        const DmsTexts texts = KrovakInverseTexts(
            {.X = ParseNumber(c.Point.X).Value, .Y = ParseNumber(c.Point.Y).Value});
        EXPECT_EQ(texts.Latitude, c.Latitude);
        EXPECT_EQ(texts.Longitude, c.Longitude);
    }
}

} // namespace
} // namespace trmap
