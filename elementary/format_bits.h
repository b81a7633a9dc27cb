#pragma once
// The fields of the x87's 80-bit format (little-endian: the 64-bit significand with its integer
// bit, then the sign and the exponent biased by 16383), read and written directly: g++ turns a
// long double into an integer by switching the x87's rounding mode twice, which costs more
// than the arithmetic around it.
#include <cstdint>
#include <cstring>

namespace elementary {

inline std::uint64_t SignificandBits(long double x) {
    std::uint64_t significand = 0;
    std::memcpy(&significand, &x, sizeof significand);
    return significand;
}

// The biased exponent, 0 for zeros and subnormals.
inline int BiasedExponent(long double x) {
    std::uint16_t field = 0;
    std::memcpy(&field, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof field);
    return field & 0x7fff;
}

// The positive number of this significand (integer bit set) and biased exponent (1..32766).
inline long double FromFields(std::uint64_t significand, int biasedExponent) {
    unsigned char bytes[sizeof(long double)] = {};
    const auto exponent = static_cast<std::uint16_t>(biasedExponent);
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + 8, &exponent, sizeof exponent);
    long double x = 0.0L;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

// 2^n, for -16382 <= n <= 16383.
inline long double PowerOfTwo(int n) {
    return FromFields(std::uint64_t{1} << 63, n + 16383);
}

// Adding it rounds |t| < 2^62 to an integer k, and leaves k in the significand's low bits.
inline constexpr long double IntegerShifter = 0x3p62L;

// The integer k that t + IntegerShifter holds (two's complement for k < 0).
inline long long ShiftedInteger(long double shifted) {
    return static_cast<long long>(SignificandBits(shifted) - 0xc000000000000000ULL);
}

// The nearest multiple i/64 of t, for 0 <= t < 2^55: its index i and its value, without a
// comparison or a conversion from integer.
struct SixtyFourths {
    int Index;
    long double Value;
};

inline SixtyFourths NearestSixtyFourths(long double t) {
    const long double shifted = t * 64.0L + IntegerShifter;
    return {static_cast<int>(ShiftedInteger(shifted)), (shifted - IntegerShifter) * 0x1p-6L};
}

} // namespace elementary
