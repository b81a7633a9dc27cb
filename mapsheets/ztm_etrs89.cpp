/*
 * Finds ETRS89 map sheets by position, code or area, and gives a sheet's frame and code. Sheet
 * arithmetic is done in whole arc minutes and edges become degrees only in EdgeDegrees, so
 * positions and frames are held against the same values. The chain from CutsTo fixes a level's
 * sheet size, its codes and the order of visits. Rows count from the north while latitude grows
 * from the south, so ZtmEtrs89SheetAt and ZtmEtrs89Frame both flip the row and must stay in step.
 */
#include "mapsheets/ztm_etrs89.h"

#include "mapsheets/ztm_code_parts.h"

#include <array>
#include <cmath>

namespace mapsheets {

namespace {

// The layout in arc minutes: NM-33 and NM-34 side by side.
constexpr std::int32_t LayoutWestMinute = 12 * 60;
constexpr std::int32_t LayoutSouthMinute = 48 * 60;
constexpr std::int32_t MillionSheetWidth = 6 * 60;  // minutes of longitude
constexpr std::int32_t MillionSheetHeight = 4 * 60; // minutes of latitude
constexpr GridCell MillionSheets{2, 1};             // NM-33 and NM-34
constexpr std::int32_t FirstZone = 33;              // of the west one

constexpr Subdivision IntoZtm250{3, 4, PartLabel::TwoDigits};
constexpr Subdivision Ztm250IntoZtm100{3, 3, PartLabel::Digit};

// ZTM 25 needs its own chain, because ZTM 10 cuts the ZTM 50 sheet 5 x 5 and does not pass through
// ZTM 25.
constexpr std::array<Subdivision, 4> CutsToZtm25 = {IntoZtm250, Ztm250IntoZtm100, IntoZtm50,
                                                    Ztm50IntoZtm25};
constexpr std::array<Subdivision, 5> CutsToZtm5 = {IntoZtm250, Ztm250IntoZtm100, IntoZtm50,
                                                   Ztm50IntoZtm10, Ztm10IntoZtm5};

// The cuts from a 1:1 000 000 sheet down to `level`.
SubdivisionChain CutsTo(ZtmLevel level) {
    const SubdivisionChain toZtm5(CutsToZtm5);
    switch (level) {
    case ZtmLevel::Ztm250:
        return toZtm5.first(1);
    case ZtmLevel::Ztm100:
        return toZtm5.first(2);
    case ZtmLevel::Ztm50:
        return toZtm5.first(3);
    case ZtmLevel::Ztm25:
        return SubdivisionChain(CutsToZtm25);
    case ZtmLevel::Ztm10:
        return toZtm5.first(4);
    case ZtmLevel::Ztm5:
        return toZtm5;
    }
    return toZtm5.first(0);
}

// A sheet's size in whole arc minutes: Column of longitude, Row of latitude.
GridCell SheetMinutes(ZtmLevel level) {
    const GridCell per = CellsPerRoot(CutsTo(level));
    // Both divisions come out even at each level: ZTM 5 has 180 x 240 cells in a root sheet, so
    // 360 / 180 = 2 and 240 / 240 = 1.
    return {MillionSheetWidth / per.Column, MillionSheetHeight / per.Row};
}

std::int32_t LayoutRows(ZtmLevel level) {
    return MillionSheets.Row * MillionSheetHeight / SheetMinutes(level).Row;
}

// The edge on arc minute `minute`, in degrees: one rounding.
long double EdgeDegrees(std::int32_t minute) {
    return static_cast<long double>(minute) / 60.0L;
}

// The arc minute of the nearest edge at or below `degrees`, by EdgeDegrees; degrees must be a
// number of a few hundred degrees at most.
std::int32_t MinuteAtOrBelow(long double degrees) {
    // The product is rounded and can land on the wrong side of a whole minute, so its floor is a
    // first guess, corrected by the edges that frames use.
    auto minute = static_cast<std::int32_t>(floorl(degrees * 60.0L));
    if (EdgeDegrees(minute) > degrees) {
        --minute;
    } else if (EdgeDegrees(minute + 1) <= degrees) {
        ++minute;
    }
    return minute;
}

} // namespace

std::optional<ZtmEtrs89Sheet> ZtmEtrs89SheetAt(ZtmLevel level,
                                               const geodesy::Etrs89Position& position) {
    const long double latitude = position.Latitude;
    const long double longitude = position.Longitude;
    const long double west = EdgeDegrees(LayoutWestMinute);
    const long double east =
        EdgeDegrees(LayoutWestMinute + MillionSheets.Column * MillionSheetWidth);
    const long double south = EdgeDegrees(LayoutSouthMinute);
    const long double north =
        EdgeDegrees(LayoutSouthMinute + MillionSheets.Row * MillionSheetHeight);
    // Negated as a whole so that a NaN, for which each comparison is false, is refused before
    // MinuteAtOrBelow casts to an integer.
    if (!(longitude >= west && longitude < east && latitude >= south && latitude < north)) {
        return std::nullopt;
    }
    const GridCell size = SheetMinutes(level);
    // Neither difference is negative here, so the division rounds down. For ZTM 250, longitude
    // 14.5 gives (870 - 720) / 120 = 1, and latitude 50.5 gives (3030 - 2880) / 60 = 2 from the
    // south, which is row 4 - 1 - 2 = 1: sheet NM-33-05.
    const std::int32_t column = (MinuteAtOrBelow(longitude) - LayoutWestMinute) / size.Column;
    const std::int32_t rowFromSouth = (MinuteAtOrBelow(latitude) - LayoutSouthMinute) / size.Row;
    return ZtmEtrs89Sheet{level, column, LayoutRows(level) - 1 - rowFromSouth};
}

ZtmEtrs89Sheet ZtmEtrs89SheetHolding(ZtmLevel level, const ZtmEtrs89Sheet& ztm5) {
    const GridCell fine = CellsPerRoot(CutsTo(ZtmLevel::Ztm5));
    const GridCell coarse = CellsPerRoot(CutsTo(level));
    // The divisor is the number of ZTM 5 sheets along a side of the coarse one: for ZTM 100, 180 /
    // 9 = 20 and 240 / 12 = 20. The level stored in ztm5 is not looked at, so it must be ZTM 5.
    return {level, ztm5.Column / (fine.Column / coarse.Column), ztm5.Row / (fine.Row / coarse.Row)};
}

LonLatBox ZtmEtrs89Frame(const ZtmEtrs89Sheet& sheet) {
    const GridCell size = SheetMinutes(sheet.Level);
    const std::int32_t west = LayoutWestMinute + sheet.Column * size.Column;
    const std::int32_t south =
        LayoutSouthMinute + (LayoutRows(sheet.Level) - 1 - sheet.Row) * size.Row;
    return {EdgeDegrees(west), EdgeDegrees(west + size.Column), EdgeDegrees(south),
            EdgeDegrees(south + size.Row)};
}

std::string ZtmEtrs89Code(const ZtmEtrs89Sheet& sheet) {
    std::string code;
    AppendZtmEtrs89Code(code, sheet);
    return code;
}

void AppendZtmEtrs89Code(std::string& text, const ZtmEtrs89Sheet& sheet) {
    const SubdivisionChain cuts = CutsTo(sheet.Level);
    const GridCell cell{sheet.Column, sheet.Row};
    text += "NM-";
    // The layout has a single row of roots, so the root's column alone gives the number.
    AppendNumber(text, FirstZone + RootCell(cuts, cell).Column, 2);
    AppendPartLabels(text, cuts, cell);
}

std::optional<ZtmEtrs89Sheet> ParseZtmEtrs89Code(std::string_view code) {
    if (!ReadWord(code, "NM-")) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> zone = ReadNumber(code, 2);
    if (!zone || *zone < FirstZone || *zone >= FirstZone + MillionSheets.Column) {
        return std::nullopt;
    }
    const GridCell root{*zone - FirstZone, 0};
    // At most one level fits: the number of labels tells them apart, except for ZTM 25 and ZTM 10,
    // whose fourth label is a letter in one and two digits in the other.
    for (const ZtmLevel level : ZtmLevels) {
        if (const auto cell = ReadPartLabels(code, CutsTo(level), root)) {
            return ZtmEtrs89Sheet{level, cell->Column, cell->Row};
        }
    }
    return std::nullopt;
}

void ForEachZtmEtrs89Sheet(ZtmLevel level, const LonLatBox& area,
                           const std::function<void(const ZtmEtrs89Sheet&)>& visit) {
    // Each cell of the level is tested, however small the area: 360 x 240 = 86 400 frames for ZTM
    // 5.
    ForEachCellInCodeOrder(CutsTo(level), MillionSheets, [&](GridCell cell) {
        const ZtmEtrs89Sheet sheet{level, cell.Column, cell.Row};
        if (Overlap(ZtmEtrs89Frame(sheet), area)) {
            visit(sheet);
        }
    });
}

} // namespace mapsheets
