#pragma once
// Known points are given rounded to a number of decimals; a value reproduces such a figure when
// it rounds to the same text, as printf "%.*Lf" writes it.
#include <cstdio>
#include <string>

namespace geodesy::testing {

inline std::string Rounded(long double value, int decimals) {
    char text[128];
    const int length = std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
    return length < 0 ? std::string() : std::string(text, static_cast<std::size_t>(length));
}

} // namespace geodesy::testing
