#include "conversion/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace trmap {
namespace {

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

} // namespace
} // namespace trmap
