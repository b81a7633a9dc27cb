#pragma once
// The lines of the sheet lists: one designation line and one position line per ZM series, and
// the three lines of the SMO-5 panel. Positions are millimetres on the printed sheet, Z from
// the west edge and J from the south edge.
#include "conversion/compute_point.h"

#include <array>
#include <string>
#include <string_view>

namespace trmap::form {

// Column header above the two ZM lists (56 characters).
inline constexpr std::string_view ZmListHeader =
    "  Označení listu ZM                    Z[mm]       J[mm]";

// Line prefixes of ZM series 1 to 5, seven characters each; series s at index s - 1.
inline constexpr std::array<std::string_view, 5> SeriesPrefixes = {
    "[200]  ", "[100]  ", " [50]  ", " [25]  ", " [10]  ",
};

// Prefix and designation of the sheet shown for ZM series `series` (1 to 5).
std::string ZmDesignationLine(int series, const ShownSheet& sheet);
// "%10.2f" of Z followed by "%13.2f" of J.
std::string ZmPositionLine(const ShownSheet& sheet, std::string_view decimalSeparator);
// Designation, a single blank, and the position line of the SMO-5 sheet shown.
std::array<std::string, 3> Smo5Lines(const ShownSheet& sheet, std::string_view decimalSeparator);

} // namespace trmap::form
