#pragma once
// ParseNumber's fast path: the value of a short decimal in one exact rounding, without strtold.
#include "conversion/number_parts.h"
#include <optional>

namespace trmap {

// The long double nearest to the number, as strtold gives it, when that takes one rounding:
// at most 19 significant digits (an integer below 2^64, exact in the 64-bit significand) and
// a power of ten from 10^-27 to 10^27 (exact too, 5^27 < 2^64), so that the one rounding of
// their quotient or product is the correctly rounded value. Zero for a number without a
// nonzero digit, whatever its exponent. Empty for every other number.
std::optional<long double> ShortDecimalValue(const NumberParts& parts);

} // namespace trmap
