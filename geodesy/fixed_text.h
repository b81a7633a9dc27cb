#pragma once
// printf "%W.Df" for long double: locale-free, never through double.
#include "geodesy/extended.h"

#include <string>

namespace geodesy {

// `value` in fixed notation with `decimals` digits after a full stop (rounded to nearest),
// right-aligned with blanks in at least `width` characters, "-" before a negative value
// (also before a negative value that rounds to zero, as printf does).
std::string FixedText(long double value, int width, int decimals);

} // namespace geodesy
