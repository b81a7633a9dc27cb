/*
 * Takes an 80-bit long double apart into its significand and its sign and exponent, and finds
 * whole parts with integer operations on them. WholePart clears the fraction bits and puts the
 * fields together again through FromFields, while FloorToInteger shifts the whole bits straight
 * into an integer. For exponents from 0 to 63, both rely on the lowest 63 - exponent bits of the
 * significand being the fraction.
 */
#include "geodesy/extended_bits.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace geodesy {

namespace {

static_assert(std::endian::native == std::endian::little,
              "the 80-bit layout is read as on x86: significand first, then sign and exponent");

constexpr int ExponentBias = 16383;
constexpr std::uint16_t ExponentMask = 0x7FFF;
constexpr std::uint16_t SignBit = 0x8000;
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

long double FromFields(const ExtendedFields& fields) {
    long double value = 0.0L; // the bytes past the ten of the format stay zero
    std::memcpy(&value, &fields.Significand, sizeof fields.Significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof fields.Significand,
                &fields.SignAndExponent, sizeof fields.SignAndExponent);
    return value;
}

} // namespace

ExtendedFields FieldsOf(long double value) {
    ExtendedFields fields{};
    std::memcpy(&fields.Significand, &value, sizeof fields.Significand);
    std::memcpy(&fields.SignAndExponent,
                reinterpret_cast<const unsigned char*>(&value) + sizeof fields.Significand,
                sizeof fields.SignAndExponent);
    return fields;
}

bool SameBits(long double a, long double b) {
    const ExtendedFields x = FieldsOf(a);
    const ExtendedFields y = FieldsOf(b);
    // Compared field by field, because a memcmp of the whole objects would also read the padding,
    // which the value does not determine.
    return x.Significand == y.Significand && x.SignAndExponent == y.SignAndExponent;
}

long double WholePart(long double value) {
    ExtendedFields fields = FieldsOf(value);
    const int biasedExponent = fields.SignAndExponent & ExponentMask;
    if (biasedExponent == 0) {
        // Zero and denormals: below one.
        return FromFields({0, static_cast<std::uint16_t>(fields.SignAndExponent & SignBit)});
    }
    if (biasedExponent == ExponentMask || (fields.Significand & IntegerBit) == 0) {
        // Infinities, NaNs and the encodings that the processor refuses: as the library does.
        return truncl(value);
    }
    const int exponent = biasedExponent - ExponentBias; // value = significand * 2^(exponent - 63)
    if (exponent < 0) {
        return FromFields({0, static_cast<std::uint16_t>(fields.SignAndExponent & SignBit)});
    }
    // 5.75 has exponent 2, so the low 61 bits are cleared and the top three, binary 101, leave 5.
    // The integer bit is never cleared, so the exponent still fits; from exponent 63 up there is
    // no fraction to clear.
    if (exponent < 63) {
        fields.Significand &= ~((std::uint64_t{1} << (63 - exponent)) - 1);
    }
    return FromFields(fields);
}

std::int64_t FloorToInteger(long double value) {
    const ExtendedFields fields = FieldsOf(value);
    const int biasedExponent = fields.SignAndExponent & ExponentMask;
    const bool negative = (fields.SignAndExponent & SignBit) != 0;
    const int exponent = biasedExponent - ExponentBias; // value = significand * 2^(exponent - 63)
    // Zero comes here too, its exponent field of 0 giving -16383.
    if (exponent < 0) {
        // Below one: 0, or -1 for a negative value other than -0.
        return negative && fields.Significand != 0 ? -1 : 0;
    }
    // The limit of 2^62 on the magnitude keeps the exponent at 61 or less, so both shifts stay
    // within the 64-bit width and the result fits the signed type.
    const auto whole = static_cast<std::int64_t>(fields.Significand >> (63 - exponent));
    if (!negative) {
        return whole;
    }
    // Shifting out the exponent + 1 whole bits leaves only the fraction. For -2.5 the whole part
    // is 2 and a bit remains, giving -3; for -2 nothing remains and the result is -2.
    const bool fraction = (fields.Significand << (exponent + 1)) != 0;
    return -whole - (fraction ? 1 : 0);
}

} // namespace geodesy
