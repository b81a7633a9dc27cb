#include "conversion/decimal_units.h"

#include <array>
#include <bit>
#include <cstring>

namespace trmap {

namespace {

static_assert(
    std::endian::native == std::endian::little,
    "the 80-bit layout below is read as on x86: significand first, then sign and exponent");

// Exact products of a 64-bit significand and a power of ten.
__extension__ typedef unsigned __int128 Wide;

constexpr std::array<std::uint64_t, MaxDecimalUnitsDecimals + 1> PowersOfTen = [] {
    std::array<std::uint64_t, MaxDecimalUnitsDecimals + 1> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// The 80-bit format: a 64-bit significand with an explicit integer bit, a 15-bit exponent
// biased by 16383, and the sign bit above it.
struct ExtendedFields {
    std::uint64_t Significand;
    std::uint16_t SignAndExponent;
};

ExtendedFields FieldsOf(long double value) {
    ExtendedFields fields{};
    std::memcpy(&fields.Significand, &value, sizeof fields.Significand);
    std::memcpy(&fields.SignAndExponent,
                reinterpret_cast<const unsigned char*>(&value) + sizeof fields.Significand,
                sizeof fields.SignAndExponent);
    return fields;
}

constexpr int ExponentBias = 16383;
constexpr int SignificandBits = 64;
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

// numerator / 2^shift rounded to nearest, an exact half to even; shift >= 0.
Wide ShiftRoundedHalfEven(Wide numerator, int shift) {
    constexpr int WideBits = 128;
    if (shift == 0) {
        return numerator;
    }
    if (shift > WideBits) {
        return 0; // numerator < 2^128 <= 2^(shift - 1): below one half
    }
    const Wide half = Wide{1} << (shift - 1);
    if (shift == WideBits) {
        return numerator > half ? 1 : 0; // exactly one half rounds to the even 0
    }
    const Wide quotient = numerator >> shift;
    const Wide remainder = numerator & ((Wide{1} << shift) - 1);
    const bool up = remainder > half || (remainder == half && (quotient & 1) != 0);
    return quotient + (up ? 1 : 0);
}

} // namespace

std::optional<DecimalUnits> RoundToDecimalUnits(long double value, int decimals) {
    if (decimals < 0 || decimals > MaxDecimalUnitsDecimals) {
        return std::nullopt;
    }
    const ExtendedFields fields = FieldsOf(value);
    const bool negative = (fields.SignAndExponent & 0x8000U) != 0;
    const int biasedExponent = fields.SignAndExponent & 0x7FFF;
    const bool integerBit = (fields.Significand & IntegerBit) != 0;
    // Zero and denormals have a biased exponent of 0 and no integer bit, and are scaled as if
    // the exponent were 1. Every other encoding with a biased exponent of 0 or without the
    // integer bit (pseudo-denormals, unnormals), infinities and NaNs go elsewhere.
    const bool denormal = biasedExponent == 0 && !integerBit;
    const bool normal = biasedExponent != 0 && biasedExponent != 0x7FFF && integerBit;
    if (!denormal && !normal) {
        return std::nullopt;
    }
    // value = Significand * 2^-shift
    const int shift = ExponentBias + SignificandBits - 1 - (denormal ? 1 : biasedExponent);
    if (shift < 0) {
        return std::nullopt; // |value| >= 2^64: too many units anyway
    }
    const Wide scaled = Wide{fields.Significand} * PowersOfTen[decimals];
    const Wide units = ShiftRoundedHalfEven(scaled, shift);
    if (units > Wide{UINT64_MAX}) {
        return std::nullopt;
    }
    return DecimalUnits{negative, static_cast<std::uint64_t>(units)};
}

} // namespace trmap
