/*
 * Builds the text lines of the sheet lists from a shown sheet's name, Z and J, padding the numbers
 * to fixed widths so that the columns line up.
 */
#include "window/form/sheet_list_lines.h"

#include "conversion/number_format.h"

namespace trmap::form {

std::string ZmDesignationLine(int series, const ShownSheet& sheet) {
    // Series 3 reads index 2, " [50]  "; at() throws for a series outside 1 to 5.
    std::string line(SeriesPrefixes.at(series - 1));
    line += sheet.Name;
    return line;
}

std::string ZmPositionLine(const ShownSheet& sheet, std::string_view decimalSeparator) {
    return FormatFixed(sheet.Z, 10, 2, decimalSeparator) +
           FormatFixed(sheet.J, 13, 2, decimalSeparator);
}

std::array<std::string, 3> Smo5Lines(const ShownSheet& sheet, std::string_view decimalSeparator) {
    return {
        std::string(sheet.Name),
        " ",
        "Z[mm] = " + FormatFixed(sheet.Z, 9, 2, decimalSeparator) +
            "      J[mm] = " + FormatFixed(sheet.J, 9, 2, decimalSeparator),
    };
}

} // namespace trmap::form
