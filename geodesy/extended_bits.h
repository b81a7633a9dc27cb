#pragma once
// The fields of the x87 80-bit extended format, and the whole part of a value read from them.
// truncl and floorl round with the x87 instruction frndint between two switches of the control
// word, which on current processors costs more than the arithmetic around it; clearing the
// fraction bits of the significand gives the same value, bit for bit.
#include <cstdint>

namespace geodesy {

// A 64-bit significand with an explicit integer bit, a 15-bit exponent biased by 16383, and
// the sign bit above it.
struct ExtendedFields {
    std::uint64_t Significand;
    std::uint16_t SignAndExponent;
};

ExtendedFields FieldsOf(long double value);

// truncl(value), bit for bit, for every value: the whole part, the sign kept (-0.5 gives -0).
long double WholePart(long double value);

// Whether a and b hold the same 80 bits (the padding aside): the same value, not merely an equal
// one (0 and -0 differ, a NaN equals its own bits).
bool SameBits(long double a, long double b);

// floorl(value) as an integer; |value| must be below 2^62.
std::int64_t FloorToInteger(long double value);

} // namespace geodesy
