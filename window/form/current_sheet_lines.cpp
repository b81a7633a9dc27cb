/*
 * Builds the lines for one point from the smallest sheet up: the 1:5 000 sheet is looked up once
 * per system and the sheet of each level is derived from it, so the levels always nest. The blocks
 * are appended in a fixed order, S-JTSK, ETRS89, then TM33, and one whose lookup finds no sheet is
 * left out without a gap.
 */
#include "window/form/current_sheet_lines.h"

#include "geodesy/official/tm33.h"
#include "mapsheets/tm33_tile.h"
#include "mapsheets/ztm_etrs89.h"
#include "mapsheets/ztm_sjtsk.h"
#include "window/form/sheet_list_lines.h"

#include <array>

namespace trmap::form {

namespace {

using mapsheets::ZtmLevel;

struct SjtskLevel {
    ZtmLevel Level;
    std::string_view Prefix;
};
constexpr std::array<SjtskLevel, 5> SjtskLevels = {{
    {ZtmLevel::Ztm100, "[100] "},
    {ZtmLevel::Ztm50, "[50] "},
    {ZtmLevel::Ztm25, "[25] "},
    {ZtmLevel::Ztm10, "[10] "},
    {ZtmLevel::Ztm5, "[5] "},
}};

} // namespace

CurrentSheetLines CurrentSheetListLines(const geodesy::PlanePoint& sjtsk,
                                        const std::optional<geodesy::Etrs89Position>& etrs89,
                                        std::string_view decimalSeparator) {
    CurrentSheetLines lines;
    if (const auto ztm5 = mapsheets::ZtmSjtskSheetAt(ZtmLevel::Ztm5, sjtsk)) {
        // The three vectors grow together and this block comes first, so index i is the same sheet
        // in each. Later blocks lengthen only Designations: an index from Levels.size() on has no
        // level or position.
        for (const SjtskLevel& level : SjtskLevels) {
            const mapsheets::ZtmSjtskSheet sheet =
                mapsheets::ZtmSjtskSheetHolding(level.Level, *ztm5);
            const mapsheets::EdgeDistances position = mapsheets::ZtmSjtskPosition(sheet, sjtsk);
            const std::string code = mapsheets::ZtmSjtskCode(sheet);
            lines.Designations.push_back(std::string(level.Prefix) + code);
            lines.Levels.push_back(level.Level);
            lines.Positions.push_back(
                ZmPositionLine(ShownSheet{code, position.z, position.j}, decimalSeparator));
        }
    }
    // TM33 is computed from the ETRS89 position too, so both remaining blocks need it.
    if (!etrs89) {
        return lines;
    }
    if (const auto ztm5 = mapsheets::ZtmEtrs89SheetAt(ZtmLevel::Ztm5, *etrs89)) {
        for (const ZtmLevel level : mapsheets::ZtmLevels) {
            lines.Designations.push_back(
                mapsheets::ZtmEtrs89Code(mapsheets::ZtmEtrs89SheetHolding(level, *ztm5)));
        }
    }
    if (const auto tile = mapsheets::Tm33TileAt(geodesy::Etrs89ToTm33(*etrs89))) {
        lines.Designations.push_back(std::string(Tm33LinePrefix) + mapsheets::Tm33TileCode(*tile));
    }
    return lines;
}

} // namespace trmap::form
