#include "conversion/parse_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <string>

namespace trmap {
namespace {

struct NumberCase {
    const char* Text;
    long double Value;
};

const NumberCase Numbers[] = {
    {"49.5", 49.5L},
    {" 49.5", 49.5L},
    {"   -12", -12.0L},
    {"+7", 7.0L},
    {"1.5e1", 15.0L},
    {"1.5E+1", 15.0L},
    {"150e-1", 15.0L},
    {"14.", 14.0L},
    {"5.", 5.0L},
    {".5", 0.5L},
    {"-.5", -0.5L},
    {".", 0.0L},
    {"0", 0.0L},
    {"007", 7.0L},
    {"51.2", 51.2L},
    {"1e4000", 1e4000L},
    {"1.", 1.0L},
    {"-0", -0.0L},
    {"12.0347222222", 12.0347222222L},
    // 64 significant bits: the nearest long double, not the nearest double.
    // Both digit runs may be empty.
    {"e5", 0.0L},
    {"-.e1", -0.0L},
    {"0.1", 0.1L},
    {"18446744073709551615", 18446744073709551615.0L},
};

TEST(ParseNumber, ReadsNumbers) {
    for (const NumberCase& c : Numbers) {
        SCOPED_TRACE(c.Text);
        const ParsedNumber parsed = ParseNumber(c.Text);
        EXPECT_EQ(parsed.ErrorPosition, 0);
        EXPECT_EQ(parsed.Value, c.Value);
        EXPECT_EQ(std::signbit(parsed.Value), std::signbit(c.Value));
    }
}

struct ErrorCase {
    const char* Text;
    std::size_t Position; // 1-based
};

const ErrorCase Errors[] = {
    {"", 1},         // empty
    {"   ", 4},      // blanks only: just past the end
    {"-", 2},        // sign only
    {"  +", 4},      //
    {"49,5", 3},     // decimal comma
    {"1,5", 2},      //
    {"49.5 ", 5},    // blank behind
    {"\t49.5", 1},   // only the space is a blank
    {"1.2.3", 4},    // second full stop
    {"- 5", 2},      // blank after the sign
    {"1e", 3},       // exponent without digits
    {"1e+", 4},      //
    {"1ex", 3},      //
    {"1e5.", 4},     // no fraction in the exponent
    {"inf", 1},      //
    {"-inf", 2},     //
    {"nan", 1},      //
    {"0x10", 2},     // no hexadecimal
    {"15\u00B0", 3}, // degree sign
    {"abc", 1},      //
    {"++1", 2},      //
    {"1d", 2},       //
};

TEST(ParseNumber, ReportsTheFirstCharacterOutOfSyntax) {
    for (const ErrorCase& c : Errors) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ParseNumber(c.Text).ErrorPosition, c.Position);
    }
}

TEST(ParseNumber, OverflowReadsAsInfinityUnderflowAsTinyOrZero) {
    const ParsedNumber huge = ParseNumber("1e5000");
    EXPECT_EQ(huge.ErrorPosition, 0);
    EXPECT_TRUE(std::isinf(huge.Value));
    EXPECT_GT(huge.Value, 0.0L);
    EXPECT_LT(ParseNumber("-1e5000").Value, 0.0L);
    EXPECT_TRUE(std::isinf(ParseNumber("-1e5000").Value));

    const ParsedNumber tiny = ParseNumber("1e-5000");
    EXPECT_EQ(tiny.ErrorPosition, 0);
    EXPECT_EQ(tiny.Value, 0.0L);
    const ParsedNumber subnormal = ParseNumber("1e-4940");
    EXPECT_EQ(subnormal.ErrorPosition, 0);
    EXPECT_GT(subnormal.Value, 0.0L);
    EXPECT_LT(subnormal.Value, 1e-4930L);
}

// The full stop is the decimal separator whatever the locale says; restores the locales.
class CzechLocale : public ::testing::Test {
protected:
    void SetUp() override {
        savedC_ = std::setlocale(LC_ALL, nullptr);
        // By its Linux name, or by its Windows one.
        if (std::setlocale(LC_ALL, "cs_CZ.UTF-8") == nullptr &&
            std::setlocale(LC_ALL, "Czech") == nullptr) {
            GTEST_SKIP() << "locale cs_CZ.UTF-8 is not installed (tools/setup generates it)";
        }
        savedCpp_ = std::locale::global(std::locale(std::locale::classic(), new Comma));
    }
    void TearDown() override {
        std::locale::global(savedCpp_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }

private:
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    std::string savedC_;
    std::locale savedCpp_;
};

TEST_F(CzechLocale, FullStopStaysTheDecimalSeparator) {
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    const ParsedNumber point = ParseNumber("49.5");
    EXPECT_EQ(point.ErrorPosition, 0);
    EXPECT_EQ(point.Value, 49.5L);
    EXPECT_EQ(ParseNumber("49,5").ErrorPosition, 3);
    EXPECT_EQ(ParseNumber("1.5e1").Value, 15.0L);
    // Too many digits for one exact rounding: these go through strtold.
    EXPECT_EQ(ParseNumber("49.50000000000000000000001").Value, 49.5L);
    EXPECT_EQ(ParseNumber("-0.1000000000000000000000000").Value, -0.1L);
}

} // namespace
} // namespace trmap
