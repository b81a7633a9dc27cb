#include "conversion/number_format.h"

#include "geodesy/angles.h"
#include "geodesy/extended_bits.h"
#include "support/program_error.h"

#include <array>
#include <charconv>
#include <cstring>

namespace trmap {

namespace {

using geodesy::ExtendedFields;
using geodesy::FieldsOf;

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

// The 80-bit format (geodesy/extended_bits.h): a 64-bit significand with an explicit integer
// bit, a 15-bit exponent biased by 16383, and the sign bit above it.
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

// "00", "01", ... "99": two digits per division by 100.
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the last two decimal digits of n before `end`; returns n / 100.
std::uint64_t PutTwoDigits(char*& end, std::uint64_t n) {
    end -= 2;
    std::memcpy(end, &DigitPairs[2 * (n % 100)], 2);
    return n / 100;
}

// "-123.450" for units = 123450 at 3 decimals, written backwards so that it ends at `end`;
// returns where it starts. At least one integer digit, exactly `decimals` after the point.
char* PutFixed(char* end, DecimalUnits value, int decimals) {
    char* start = end;
    std::uint64_t n = value.Units;
    int fractionLeft = decimals;
    for (; fractionLeft >= 2; fractionLeft -= 2) {
        n = PutTwoDigits(start, n);
    }
    if (fractionLeft == 1) {
        *--start = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimals > 0) {
        *--start = '.';
    }
    while (n >= 100) {
        n = PutTwoDigits(start, n);
    }
    if (n >= 10) {
        n = PutTwoDigits(start, n);
    } else {
        *--start = static_cast<char>('0' + n);
    }
    if (value.Negative) {
        *--start = '-';
    }
    return start;
}

// A field whose first character is a blank gets a leading zero there instead ("04", "08.50").
void AppendZeroPadded(std::string& text, long double value, int width, int decimals) {
    const std::size_t start = text.size();
    AppendFixedText(text, value, width, decimals);
    if (text[start] == ' ') {
        text[start] = '0';
    }
}

// Two blanks, the degree field and "°", its two bytes in UTF-8, a blank, the minutes and "'",
// a blank, the seconds and '"'.
constexpr std::size_t DmsBytes = 2 + 2 + 2 + 1 + 2 + 1 + 1 + 5 + 1;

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

std::string FixedText(long double value, int width, int decimals) {
    std::string text;
    text.reserve(width > 0 ? static_cast<std::size_t>(width) : 0);
    AppendFixedText(text, value, width, decimals);
    return text;
}

void AppendFixedText(std::string& text, long double value, int width, int decimals) {
    const std::optional<DecimalUnits> units = RoundToDecimalUnits(value, decimals);
    if (!units) {
        text += FixedTextPlain(value, width, decimals);
        return;
    }
    // Sign, 20 digits of a 64-bit number (or a leading 0 and 19 decimals) and the point.
    std::array<char, 24> buffer;
    char* const end = buffer.data() + buffer.size();
    const char* const start = PutFixed(end, *units, decimals);
    const auto size = static_cast<std::size_t>(end - start);
    if (width > 0 && static_cast<std::size_t>(width) > size) {
        text.append(static_cast<std::size_t>(width) - size, ' ');
    }
    text.append(start, size);
}

std::string FixedTextPlain(long double value, int width, int decimals) {
    // The largest long double has 4933 integer digits; with sign, point and decimals this fits.
    std::array<char, 5120> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc{}) {
        throw support::ProgramError("FixedText: too many decimals");
    }
    std::string text(buffer.data(), end);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

std::string FormatFixed(long double value, int width, int decimals,
                        std::string_view decimalSeparator) {
    std::string text = FixedText(value, width, decimals);
    if (decimalSeparator == ".") {
        return text; // FixedText's own point: nothing to look for
    }
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    return text;
}

std::string DmsText(long double degrees) {
    const geodesy::Dms dms = geodesy::SplitDms(degrees);
    std::string text;
    text.reserve(DmsBytes);
    text += "  ";
    AppendFixedText(text, dms.D, 2, 0);
    text += "\u00B0 ";
    AppendZeroPadded(text, dms.M, 2, 0);
    text += "' ";
    AppendZeroPadded(text, dms.S, 5, 2);
    text += '"';
    return text;
}

} // namespace trmap
