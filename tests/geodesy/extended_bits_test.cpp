// The whole part read from the bits of the 80-bit format against the library's truncl and
// floorl, bit for bit.
#include "geodesy/extended_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace geodesy {
namespace {

using limits = std::numeric_limits<long double>;

// The ten bytes of the format; the padding is left out.
bool SameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

long double FromFieldValues(std::uint64_t significand, std::uint16_t signAndExponent) {
    long double value = 0.0L;
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signAndExponent, 2);
    return value;
}

// Values at and around whole numbers, halves, the ends of the exponent range and the special
// encodings, each with both signs.
std::vector<long double> EdgeValues() {
    std::vector<long double> values = {
        0.0L, 0.5L, 1.0L, 1.5L, 2.0L, 59.99999L, 60.0L, 0x1p62L, 0x1p63L - 1.0L, 0x1p63L,
        0x1p63L + 2.0L, 0x1p64L, 1e4000L, limits::max(), limits::min(), limits::denorm_min(),
        limits::infinity(), limits::quiet_NaN(),
        // A pseudo-denormal and an unnormal: no arithmetic makes
        // them, but they can be read from memory.
        FromFieldValues(std::uint64_t{1} << 63, 0), FromFieldValues(0x1234, 0x4001)};
    for (long double whole = 1.0L; whole < 0x1p64L; whole *= 3.0L) {
        values.push_back(whole);
        values.push_back(nextafterl(whole, 0.0L));
        values.push_back(nextafterl(whole, limits::infinity()));
    }
    const std::size_t count = values.size();
    for (std::size_t k = 0; k < count; ++k) {
        values.push_back(-values[k]);
    }
    return values;
}

// Values of every exponent the format has, with random significands.
std::vector<long double> RandomValues(int count) {
    std::mt19937_64 random(20240617);
    std::vector<long double> values;
    for (int k = 0; k < count; ++k) {
        const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        const auto exponent = static_cast<std::uint16_t>(random() % 0x7FFF);
        const auto sign = static_cast<std::uint16_t>(random() % 2 ? 0x8000 : 0);
        values.push_back(FromFieldValues(exponent == 0 ? significand >> 1 : significand,
                                         static_cast<std::uint16_t>(sign | exponent)));
    }
    return values;
}

TEST(WholePart, IsTrunclBitForBit) {
    std::vector<long double> values = EdgeValues();
    const std::vector<long double> random = RandomValues(200000);
    values.insert(values.end(), random.begin(), random.end());
    int differing = 0;
    for (const long double value : values) {
        if (!SameBits(WholePart(value), truncl(value))) {
            ++differing;
            ADD_FAILURE() << "WholePart(" << value << ") = " << WholePart(value) << ", truncl "
                          << truncl(value);
            if (differing > 10) {
                return;
            }
        }
    }
}

TEST(FloorToInteger, IsFloorlBelow2To62) {
    std::vector<long double> values;
    for (const long double value : EdgeValues()) {
        if (fabsl(value) < 0x1p62L) {
            values.push_back(value);
        }
    }
    std::mt19937_64 random(7);
    for (int k = 0; k < 200000; ++k) {
        // Magnitudes from 2^-70 to 2^62, both signs.
        const long double magnitude = ldexpl(static_cast<long double>(random()) * 0x1p-64L,
                                             static_cast<int>(random() % 133) - 70);
        values.push_back(random() % 2 ? magnitude : -magnitude);
    }
    for (const long double value : values) {
        ASSERT_EQ(FloorToInteger(value), static_cast<std::int64_t>(floorl(value))) << value;
    }
}

} // namespace
} // namespace geodesy
