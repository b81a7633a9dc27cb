#pragma once
// The texts of numbers: printf "%W.Df" for long double (locale-free, never through double),
// with any decimal separator, and angles as degrees, minutes and seconds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trmap {

// `value` in fixed notation with `decimals` digits after a full stop (rounded to nearest),
// right-aligned with blanks in at least `width` characters, "-" before a negative value
// (also before a negative value that rounds to zero, as printf does).
// Written from exact integer arithmetic when |value| * 10^decimals fits 64 bits and decimals
// is 0..19 (every format this program prints), otherwise by FixedTextPlain.
std::string FixedText(long double value, int width, int decimals);

// FixedText's bytes appended to `text`, without a text of their own on the way.
void AppendFixedText(std::string& text, long double value, int width, int decimals);

// The same text for every input, through std::to_chars: the reference for FixedText and its
// path for NaN, infinities, huge values and many decimals. Several times slower.
std::string FixedTextPlain(long double value, int width, int decimals);

// Fixed notation with `decimals` digits, right-aligned in `width` characters, a minus sign
// before a negative value, no group separators, and `decimalSeparator` in place of the point.
std::string FormatFixed(long double value, int width, int decimals,
                        std::string_view decimalSeparator = ".");

// FixedText's fast path: a long double as a whole number of units of 10^-decimals, rounded
// exactly as printf rounds (to nearest, an exact half to the even neighbour).
// Up to 19 decimals: 10^19 still fits 64 bits.
inline constexpr int MaxDecimalUnitsDecimals = 19;

struct DecimalUnits {
    bool Negative;       // sign bit of the value: also set for -0 and for tiny negatives
    std::uint64_t Units; // |value| * 10^decimals rounded to nearest, ties to even
};

// Empty for NaN, infinities, non-canonical encodings, decimals outside 0..19, and values
// whose rounded units do not fit 64 bits; the caller then formats another way.
std::optional<DecimalUnits> RoundToDecimalUnits(long double value, int decimals);

// Angles as the window shows them: degrees, minutes and seconds in one text.
// Display text of an angle in decimal degrees, e.g. "  50° 04' 48.00\"" (UTF-8; the degree
// sign is U+00B0 and becomes byte 0xB0 only where Windows-1250 is written). The degrees,
// minutes and seconds are SplitDms's, so its carry rules hold: seconds just below the carry
// threshold show as 60.00.
std::string DmsText(long double degrees);

} // namespace trmap
