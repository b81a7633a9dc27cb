/*
 * Holds FixedText to the bytes that printf writes for the same value, width and decimals. A
 * fixture puts the C locale in force around that comparison, since printf takes its decimal point
 * from the locale. The last test does without printf and the fixture: its expected texts are
 * written out.
 */
#include "conversion/fixed_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace trmap {
namespace {

struct FixedCase {
    long double Value;
    int Width;
    int Decimals;
};

// The longest text of the table below is 30 characters, from the row of width 30, so the buffer
// never cuts one short.
std::string Printf(const FixedCase& c) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%*.*Lf", c.Width, c.Decimals, c.Value);
    return buffer;
}

// snprintf follows the C locale; compare in "C" and put the caller's locale back.
class FixedTextVersusPrintf : public ::testing::Test {
protected:
    void SetUp() override {
        // The returned pointer may be overwritten by the next setlocale call, so the name is
        // copied before the locale changes.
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
    // "-1.50" fills a width of 5 exactly, sign included; a width of 6 adds one blank in front.
    EXPECT_EQ(FixedText(-1.5L, 5, 2), "-1.50");
    EXPECT_EQ(FixedText(-1.5L, 6, 2), " -1.50");
}

} // namespace
} // namespace trmap
