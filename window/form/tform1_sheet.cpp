// A map sheet by its name or code: its four corners in S-JTSK and ETRS89, as the sheet index
// gives them.
#include "conversion/number_format.h"
#include "mapsheets/index_sheet.h"
#include "window/form/tform1.h"

#include <array>
#include <string>

namespace trmap::form {

namespace {

// The corners' names in Czech, in the index's order SW, NW, NE, SE.
constexpr std::array<std::string_view, 4> CornerNames = {"JZ", "SZ", "SV", "JV"};

} // namespace

// Builds the text for ListBox13: the sheet's name, the column header, then one row per corner,
// with Y before X and longitude before latitude.
std::vector<std::string> SheetCornerLines(const mapsheets::IndexSheet& sheet,
                                          const std::array<mapsheets::SheetCorner, 4>& corners,
                                          std::string_view decimalSeparator) {
    std::vector<std::string> lines;
    lines.push_back("List " + mapsheets::IndexSheetName(sheet));
    lines.push_back(std::string(SheetCornerHeader));
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const mapsheets::SheetCorner& c = corners[k];
        // The name comes from the corner's place alone: k = 2 reads "SV", north-east, so corners
        // passed in another order would be mislabelled without any error. A corner off the grid
        // keeps its numbers and gets a note at the end of its row.
        lines.push_back(std::string(CornerNames[k]) +
                        FormatFixed(c.Sjtsk.Y, 16, 3, decimalSeparator) +
                        FormatFixed(c.Sjtsk.X, 16, 3, decimalSeparator) +
                        FormatFixed(c.Etrs89.Longitude, 18, 9, decimalSeparator) +
                        FormatFixed(c.Etrs89.Latitude, 18, 9, decimalSeparator) +
                        (c.OnGrid ? "" : "   mimo síť ČÚZK"));
    }
    return lines;
}

// The name is looked up before the grids are asked for, so an unknown one is reported without
// them. Either early return leaves the list and picture of the previous sheet in place.
void TForm1::ShowNamedSheet() {
    const std::string name = Edit21.Text();
    const std::optional<mapsheets::IndexSheet> sheet = mapsheets::FindIndexSheet(name);
    if (!sheet) {
        Dialogs.ShowErrorBox("Chyba", "Mapový list „" + name + "“ neexistuje.");
        return;
    }
    const geodesy::OfficialGrids* grids = OfficialGrids();
    if (grids == nullptr) {
        return;
    }
    const std::array<mapsheets::SheetCorner, 4> corners =
        mapsheets::IndexSheetCorners(*sheet, *grids);
    const std::vector<std::string> lines =
        SheetCornerLines(*sheet, corners, Regional.DecimalSeparator());
    ListBox13.Clear();
    for (const std::string& line : lines) {
        ListBox13.Append(line);
    }
    // The corners also give the centre point that the picture marks. A sheet without an S-JTSK
    // series leaves PaintBox1 as it was. The computed point's Displayed fields are not touched, so
    // a click in its lists draws that point again.
    ShowIndexSheetPicture(*sheet, corners);
}

} // namespace trmap::form
