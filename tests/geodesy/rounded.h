#pragma once
// Known points are given rounded to a number of decimals; a value reproduces such a figure when
// it rounds to the same text.
#include "geodesy/fixed_text.h"

#include <string>

namespace geodesy::testing {

inline std::string Rounded(long double value, int decimals) {
    return FixedText(value, 0, decimals);
}

} // namespace geodesy::testing
