#include "conversion/c_locale_strtold.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace trmap {
namespace {

struct Case {
    std::string Text;
    long double Value;
    std::size_t Used; // characters that make the number
};

// Digits on both sides of the point and in the exponent, exponents that the point's digits
// move past the range, and ends of the number short of the text's end.
TEST(CLocaleStrtold, ReadsTheNumberAtTheStartOfTheText) {
    const long double infinity = std::numeric_limits<long double>::infinity();
    const std::string thousandZeros(1000, '0');
    const Case cases[] = {
        {"1.5", 1.5L, 3},
        {"-0.125e1", -1.25L, 8},
        {"0.1", 0.1L, 3},
        {"49.50000000000000000000001", 49.5L, 26},
        {"12345678901234567890123.5", 12345678901234567890123.5L, 25},
        {"5.", 5.0L, 2},
        {"-.75", -0.75L, 4},
        {"25e-2", 0.25L, 5},
        {"0.000000000000000000000000000001e30", 1.0L, 35},
        {"1" + thousandZeros + ".e-1000", 1.0L, 1008},
        {"0." + thousandZeros + "3e1001", 3.0L, 1008},
        {"1e5000", infinity, 6},
        {"-1e-5000", -0.0L, 8},
        {"1e99999999999999999999", infinity, 22},
        {"0e99999999999999999999", 0.0L, 22},
        {"7.25 rest", 7.25L, 4},
        {"7.25e", 7.25L, 4},
        {"7.25e-x", 7.25L, 4},
        {"1,5", 1.0L, 1},
        {".", 0.0L, 0},
        {"-", 0.0L, 0},
        {"", 0.0L, 0},
    };
    for (const Case& c : cases) {
        char* end = nullptr;
        const long double value = CLocaleStrtold(c.Text.c_str(), &end);
        EXPECT_EQ(value, c.Value) << c.Text;
        EXPECT_EQ(std::signbit(value), std::signbit(c.Value)) << c.Text;
        EXPECT_EQ(static_cast<std::size_t>(end - c.Text.c_str()), c.Used) << c.Text;
    }
}

} // namespace
} // namespace trmap
