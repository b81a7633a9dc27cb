#include "batch/current_sheet_columns.h"

#include "batch/csv_field.h"

#include "conversion/number_format.h"
#include "geodesy/angles.h"
#include "geodesy/official/tm33.h"
#include "mapsheets/tm33_tile.h"
#include "mapsheets/ztm_etrs89.h"
#include "mapsheets/ztm_sjtsk.h"

#include <array>
#include <optional>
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

void QuotedFrom(std::string& line, std::size_t start, bool csv) {
    if (csv) {
        QuoteFieldFrom(line, start);
    }
}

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

namespace {

// The ZTM/S-JTSK columns of AppendCurrentSheetColumns.
void AppendSjtskColumns(std::string& line, const geodesy::PlanePoint& sjtsk, bool csv) {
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
        QuotedFrom(line, code, csv);
        line += ',';
        trmap::AppendFixedText(line, position.z, 0, 2);
        line += ',';
        trmap::AppendFixedText(line, position.j, 0, 2);
    }
}

// The ZTM/ETRS89 and TM33 columns of AppendCurrentSheetColumns, of the position's ZTM 5 sheet,
// its TM33 point and the tile that holds it.
void AppendEtrs89Columns(std::string& line,
                         const std::optional<mapsheets::ZtmEtrs89Sheet>& etrs89Ztm5,
                         const geodesy::Tm33Point& tm33,
                         const std::optional<mapsheets::Tm33Tile>& tile, bool csv) {
    for (const LevelColumn& column : Etrs89Columns) {
        line += ',';
        if (etrs89Ztm5) {
            const std::size_t code = line.size();
            mapsheets::AppendZtmEtrs89Code(
                line, mapsheets::ZtmEtrs89SheetHolding(column.Level, *etrs89Ztm5));
            QuotedFrom(line, code, csv);
        }
    }
    line += ',';
    trmap::AppendFixedText(line, tm33.E, 0, 3);
    line += ',';
    trmap::AppendFixedText(line, tm33.N, 0, 3);
    line += ',';
    if (tile) {
        const std::size_t code = line.size();
        mapsheets::AppendTm33TileCode(line, *tile);
        QuotedFrom(line, code, csv);
    }
}

// Whether every number within `reach` of `value` (positive, as E and N are over Czechia) is
// written as `value` with three decimals: the ends round to the same millimetres, and the
// millimetres rise with the number.
bool SameMillimetres(long double value, long double reach) {
    const std::optional<trmap::DecimalUnits> low = trmap::RoundToDecimalUnits(value - reach, 3);
    const std::optional<trmap::DecimalUnits> high = trmap::RoundToDecimalUnits(value + reach, 3);
    return low && high && !low->Negative && !high->Negative && low->Units == high->Units;
}

// Whether every number within `reach` of `value` lies in [low, high): a sheet or tile holds its
// south and west edges, not its north and east ones.
bool InsideWithReach(long double value, long double reach, long double low, long double high) {
    return low <= value - reach && value + reach < high;
}

} // namespace

void AppendCurrentSheetColumns(std::string& line, const geodesy::PlanePoint& sjtsk,
                               const geodesy::Etrs89Position& etrs89, bool csv) {
    AppendSjtskColumns(line, sjtsk, csv);
    const geodesy::Tm33Point tm33 = geodesy::Etrs89ToTm33(etrs89);
    AppendEtrs89Columns(line, mapsheets::ZtmEtrs89SheetAt(ZtmLevel::Ztm5, etrs89), tm33,
                        mapsheets::Tm33TileAt(tm33), csv);
}

void AppendSjtskSheetColumnsOnly(std::string& line, const geodesy::PlanePoint& sjtsk, bool csv) {
    AppendSjtskColumns(line, sjtsk, csv);
    line.append(Etrs89Columns.size() + 3, ',');
}

bool AppendCurrentSheetColumnsNear(std::string& line, const geodesy::PlanePoint& sjtsk,
                                   const geodesy::Etrs89Position& near, long double reach,
                                   bool csv) {
    const auto etrs89Ztm5 = mapsheets::ZtmEtrs89SheetAt(ZtmLevel::Ztm5, near);
    if (!etrs89Ztm5) {
        return false;
    }
    const mapsheets::LonLatBox sheet = mapsheets::ZtmEtrs89Frame(*etrs89Ztm5);
    if (!(InsideWithReach(near.Longitude, reach, sheet.West, sheet.East) &&
          InsideWithReach(near.Latitude, reach, sheet.South, sheet.North))) {
        return false;
    }
    // TM33 moves by at most 6.4e6 m per radian of latitude or longitude (scale below 1.001
    // over Czechia), 2.3e-7 m for both of `reach` at 1e-12 degrees, and by some nanometres
    // for the rounding of the position and of GeographicLib's arithmetic to double.
    const long double tm33Reach =
        1e-6L + 2.0L * 6.4e6L * 1.001L * reach * geodesy::RadiansPerDegree;
    const geodesy::Tm33Point tm33 = geodesy::Etrs89ToTm33(near);
    if (!SameMillimetres(tm33.E, tm33Reach) || !SameMillimetres(tm33.N, tm33Reach)) {
        return false;
    }
    const auto tile = mapsheets::Tm33TileAt(tm33);
    if (!tile) {
        return false;
    }
    const mapsheets::Tm33Rectangle frame = mapsheets::Tm33TileFrame(*tile);
    if (!(InsideWithReach(tm33.E, tm33Reach, frame.WestE, frame.EastE) &&
          InsideWithReach(tm33.N, tm33Reach, frame.SouthN, frame.NorthN))) {
        return false;
    }
    AppendSjtskColumns(line, sjtsk, csv);
    AppendEtrs89Columns(line, etrs89Ztm5, tm33, tile, csv);
    return true;
}

} // namespace batch
