#include "window/compute/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace trmap {
namespace {

struct FormatCase {
    long double Value;
    int Width;
    int Decimals;
};

// The formats of the window and their corner cases: narrower widths, negatives, rounding of
// halves, values that round to zero.
const FormatCase Cases[] = {
    {703110.915L, 20, 3},  {1058218.922L, 20, 3}, {-44.7951L, 9, 3}, {254.9144L, 9, 3},
    {12.345L, 10, 2},      {-12.345L, 13, 2},     {0.5L, 9, 2},      {1234567.891L, 3, 3},
    {-1234567.891L, 5, 3}, {-0.0004L, 9, 3},      {-0.0L, 9, 3},     {0.0005L, 9, 3},
    {0.0015L, 9, 3},       {2.675L, 0, 2},        {1e20L, 20, 3},    {-1e-4000L, 20, 3},
    {999.9995L, 9, 3},     {-999.9995L, 9, 3},
};

// snprintf follows the C locale; compare in "C".
class FormatFixedVersusPrintf : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, "C");
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_F(FormatFixedVersusPrintf, MatchesPercentWDotDLf) {
    for (const FormatCase& c : Cases) {
        char expected[128];
        std::snprintf(expected, sizeof expected, "%*.*Lf", c.Width, c.Decimals, c.Value);
        EXPECT_EQ(FormatFixed(c.Value, c.Width, c.Decimals), expected);
    }
}

TEST(FormatFixed, PutsTheSeparatorInPlaceOfThePoint) {
    EXPECT_EQ(FormatFixed(703110.915L, 20, 3, ","), "          703110,915");
    EXPECT_EQ(FormatFixed(-44.795L, 9, 3, ","), "  -44,795");
    EXPECT_EQ(FormatFixed(7.0L, 3, 0, ","), "  7");
}

// Formatting does not follow the C locale: the caller chooses the separator.
TEST(FormatFixed, IgnoresTheCLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "cs_CZ.UTF-8") == nullptr) {
        GTEST_SKIP() << "locale cs_CZ.UTF-8 is not installed (tools/setup generates it)";
    }
    const std::string text = FormatFixed(1058218.922L, 20, 3);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(text, "         1058218.922");
}

} // namespace
} // namespace trmap
