#pragma once
// printf-style fixed formats ("%20.3f" and friends) for long double, without passing through
// double and without depending on the C locale.
#include <string>
#include <string_view>

namespace trmap {

// Fixed notation with `decimals` digits, right-aligned in `width` characters, a minus sign
// before a negative value, no group separators, and `decimalSeparator` in place of the point.
std::string FormatFixed(long double value, int width, int decimals,
                        std::string_view decimalSeparator = ".");

} // namespace trmap
