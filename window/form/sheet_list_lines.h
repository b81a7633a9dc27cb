#pragma once
// The lines of the sheet lists: one designation line and one position line per ZM series, and
// the three lines of the SMO-5 panel. Positions are millimetres on the printed sheet, Z from
// the west edge and J from the south edge.
#include "mapsheets/reclist.h"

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

// Prefix and designation of the first sheet of ZM series `series` (1 to 5).
std::string ZmDesignationLine(int series, const mapsheets::reclist& found);
// "%10.2f" of Z followed by "%13.2f" of J, for the first sheet.
std::string ZmPositionLine(const mapsheets::reclist& found, std::string_view decimalSeparator);
// Designation, a single blank, and the position line of the first SMO-5 sheet.
std::array<std::string, 3> Smo5Lines(const mapsheets::reclist& found,
                                     std::string_view decimalSeparator);

} // namespace trmap::form
