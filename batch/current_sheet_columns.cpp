#include "batch/current_sheet_columns.h"

#include "batch/csv_field.h"

#include "conversion/number_format.h"
#include "geodesy/official/tm33.h"
#include "mapsheets/tm33_tile.h"
#include "mapsheets/ztm_etrs89.h"
#include "mapsheets/ztm_sjtsk.h"

#include <array>
#include <string_view>

namespace batch {
namespace {

using mapsheets::ZtmLevel;

struct LevelColumn {
    ZtmLevel Level;
    std::string_view Name;
};
constexpr std::array<LevelColumn, 5> SjtskColumns = {{
    {ZtmLevel::Ztm100, "ZTM100"},
    {ZtmLevel::Ztm50, "ZTM50"},
    {ZtmLevel::Ztm25, "ZTM25"},
    {ZtmLevel::Ztm10, "ZTM10"},
    {ZtmLevel::Ztm5, "ZTM5"},
}};
constexpr std::array<LevelColumn, 6> Etrs89Columns = {{
    {ZtmLevel::Ztm250, "ZTM250_ETRS89"},
    {ZtmLevel::Ztm100, "ZTM100_ETRS89"},
    {ZtmLevel::Ztm50, "ZTM50_ETRS89"},
    {ZtmLevel::Ztm25, "ZTM25_ETRS89"},
    {ZtmLevel::Ztm10, "ZTM10_ETRS89"},
    {ZtmLevel::Ztm5, "ZTM5_ETRS89"},
}};

} // namespace

std::string CurrentSheetHeader() {
    std::string header;
    for (const LevelColumn& column : SjtskColumns) {
        const std::string name(column.Name);
        header += ", " + name + ", " + name + "_Z, " + name + "_J";
    }
    for (const LevelColumn& column : Etrs89Columns) {
        header += ", " + std::string(column.Name);
    }
    return header + ", TM33_E, TM33_N, TM33_TILE";
}

void AppendCurrentSheetColumns(std::string& line, const geodesy::PlanePoint& sjtsk,
                               const geodesy::Etrs89Position& etrs89, bool csv) {
    const auto quotedFrom = [&line, csv](std::size_t start) {
        if (csv) {
            QuoteFieldFrom(line, start);
        }
    };
    // The point's ZTM 5 sheet, and the sheets of the other levels that hold it.
    const auto sjtskZtm5 = mapsheets::ZtmSjtskSheetAt(ZtmLevel::Ztm5, sjtsk);
    for (const LevelColumn& column : SjtskColumns) {
        if (!sjtskZtm5) {
            line += ",,,";
            continue;
        }
        const mapsheets::ZtmSjtskSheet sheet =
            mapsheets::ZtmSjtskSheetHolding(column.Level, *sjtskZtm5);
        const mapsheets::EdgeDistances position = mapsheets::ZtmSjtskPosition(sheet, sjtsk);
        line += ',';
        const std::size_t code = line.size();
        mapsheets::AppendZtmSjtskCode(line, sheet);
        quotedFrom(code);
        line += ',';
        trmap::AppendFixedText(line, position.z, 0, 2);
        line += ',';
        trmap::AppendFixedText(line, position.j, 0, 2);
    }
    const auto etrs89Ztm5 = mapsheets::ZtmEtrs89SheetAt(ZtmLevel::Ztm5, etrs89);
    for (const LevelColumn& column : Etrs89Columns) {
        line += ',';
        if (etrs89Ztm5) {
            const std::size_t code = line.size();
            mapsheets::AppendZtmEtrs89Code(
                line, mapsheets::ZtmEtrs89SheetHolding(column.Level, *etrs89Ztm5));
            quotedFrom(code);
        }
    }
    const geodesy::Tm33Point tm33 = geodesy::Etrs89ToTm33(etrs89);
    line += ',';
    trmap::AppendFixedText(line, tm33.E, 0, 3);
    line += ',';
    trmap::AppendFixedText(line, tm33.N, 0, 3);
    line += ',';
    if (const auto tile = mapsheets::Tm33TileAt(tm33)) {
        const std::size_t code = line.size();
        mapsheets::AppendTm33TileCode(line, *tile);
        quotedFrom(code);
    }
}

} // namespace batch
