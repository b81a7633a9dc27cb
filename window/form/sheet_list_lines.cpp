#include "window/form/sheet_list_lines.h"

#include "window/compute/number_format.h"

namespace trmap::form {

std::string ZmDesignationLine(int series, const mapsheets::reclist& found) {
    return std::string(SeriesPrefixes.at(series - 1)) + found.Names[0];
}

std::string ZmPositionLine(const mapsheets::reclist& found, std::string_view decimalSeparator) {
    return FormatFixed(found.FromWest[0], 10, 2, decimalSeparator) +
           FormatFixed(found.AboveSouth[0], 13, 2, decimalSeparator);
}

std::array<std::string, 3> Smo5Lines(const mapsheets::reclist& found,
                                     std::string_view decimalSeparator) {
    return {
        found.Names[0],
        " ",
        "Z[mm] = " + FormatFixed(found.FromWest[0], 9, 2, decimalSeparator) +
            "      J[mm] = " + FormatFixed(found.FromSouth[0], 9, 2, decimalSeparator),
    };
}

} // namespace trmap::form
