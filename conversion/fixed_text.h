#pragma once
// printf "%W.Df" for long double: locale-free, never through double.
#include <string>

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

} // namespace trmap
