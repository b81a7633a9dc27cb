#include "mapsheets/ztm_sjtsk.h"

#include "mapsheets/ztm_code_parts.h"

#include <array>

namespace mapsheets {

namespace {

constexpr long double LayoutWestY = 925000.0L;  // metres
constexpr long double LayoutNorthX = 920000.0L; // metres
constexpr GridCell Ztm100Sheets{10, 8};         // columns, rows

// The printed sheet, 500 mm along Y and 400 mm along X.
constexpr long double SheetWidthMm = 500.0L;
constexpr long double SheetHeightMm = 400.0L;

constexpr std::array<Subdivision, 2> CutsToZtm25 = {IntoZtm50, Ztm50IntoZtm25};
constexpr std::array<Subdivision, 3> CutsToZtm5 = {IntoZtm50, Ztm50IntoZtm10, Ztm10IntoZtm5};

constexpr std::array<ZtmLevel, 5> Levels = {ZtmLevel::Ztm100, ZtmLevel::Ztm50, ZtmLevel::Ztm25,
                                            ZtmLevel::Ztm10, ZtmLevel::Ztm5};

// The cuts from a ZTM 100 sheet down to `level`; Ztm250 is not in the layout.
std::optional<SubdivisionChain> CutsTo(ZtmLevel level) {
    const SubdivisionChain toZtm5(CutsToZtm5);
    switch (level) {
    case ZtmLevel::Ztm250:
        return std::nullopt;
    case ZtmLevel::Ztm100:
        return toZtm5.first(0);
    case ZtmLevel::Ztm50:
        return toZtm5.first(1);
    case ZtmLevel::Ztm25:
        return SubdivisionChain(CutsToZtm25);
    case ZtmLevel::Ztm10:
        return toZtm5.first(2);
    case ZtmLevel::Ztm5:
        return toZtm5;
    }
    return std::nullopt;
}

// The sheet's extent in terrain metres, whole metres at every level: millimetres on the sheet
// times the scale denominator / 1000, each step exact.
long double WidthY(ZtmLevel level) {
    return SheetWidthMm * ZtmScale(level) / 1000.0L;
}
long double HeightX(ZtmLevel level) {
    return SheetHeightMm * ZtmScale(level) / 1000.0L;
}

} // namespace

std::optional<ZtmSjtskSheet> ZtmSjtskSheetAt(ZtmLevel level, const PlanePoint& point) {
    if (!CutsTo(level)) {
        return std::nullopt;
    }
    // Both differences are exact for a point of the layout: X lies within a factor of two of
    // 920 000 m, and Y either within a factor of two of 925 000 m or (below 462 500 m) in the
    // same binade as the difference.
    const long double east = LayoutWestY - point.Y;
    const long double south = point.X - LayoutNorthX;
    const long double layoutWidth = Ztm100Sheets.Column * WidthY(ZtmLevel::Ztm100);
    const long double layoutHeight = Ztm100Sheets.Row * HeightX(ZtmLevel::Ztm100);
    if (!(east >= 0.0L && east < layoutWidth && south >= 0.0L && south < layoutHeight)) {
        return std::nullopt;
    }
    return ZtmSjtskSheet{level, WholeCells(east, WidthY(level)), WholeCells(south, HeightX(level))};
}

ZtmSjtskSheet ZtmSjtskSheetHolding(ZtmLevel level, const ZtmSjtskSheet& ztm5) {
    const GridCell fine = CellsPerRoot(*CutsTo(ZtmLevel::Ztm5));
    const GridCell coarse = CellsPerRoot(CutsTo(level).value_or(SubdivisionChain()));
    return {level, ztm5.Column / (fine.Column / coarse.Column), ztm5.Row / (fine.Row / coarse.Row)};
}

SjtskRectangle ZtmSjtskFrame(const ZtmSjtskSheet& sheet) {
    const long double width = WidthY(sheet.Level);
    const long double height = HeightX(sheet.Level);
    const long double west = LayoutWestY - width * static_cast<long double>(sheet.Column);
    const long double north = LayoutNorthX + height * static_cast<long double>(sheet.Row);
    return {west, west - width, north, north + height};
}

EdgeDistances ZtmSjtskPosition(const ZtmSjtskSheet& sheet, const PlanePoint& point) {
    const SjtskRectangle frame = ZtmSjtskFrame(sheet);
    const long double scale = ZtmScale(sheet.Level);
    return {.z = (frame.WestY - point.Y) / scale * 1000.0L,
            .j = (frame.SouthX - point.X) / scale * 1000.0L};
}

std::string ZtmSjtskCode(const ZtmSjtskSheet& sheet) {
    std::string code;
    AppendZtmSjtskCode(code, sheet);
    return code;
}

void AppendZtmSjtskCode(std::string& text, const ZtmSjtskSheet& sheet) {
    const SubdivisionChain cuts = CutsTo(sheet.Level).value_or(SubdivisionChain());
    const GridCell cell{sheet.Column, sheet.Row};
    const GridCell root = RootCell(cuts, cell);
    AppendNumber(text, root.Row + 1, 2);
    AppendNumber(text, root.Column + 1, 2);
    AppendPartLabels(text, cuts, cell);
}

std::optional<ZtmSjtskSheet> ParseZtmSjtskCode(std::string_view code) {
    const std::optional<std::int32_t> row = ReadNumber(code, 2);
    const std::optional<std::int32_t> column = ReadNumber(code, 2);
    if (!row || !column || *row < 1 || *row > Ztm100Sheets.Row || *column < 1 ||
        *column > Ztm100Sheets.Column) {
        return std::nullopt;
    }
    const GridCell root{*column - 1, *row - 1};
    for (const ZtmLevel level : Levels) {
        if (const auto cell = ReadPartLabels(code, *CutsTo(level), root)) {
            return ZtmSjtskSheet{level, cell->Column, cell->Row};
        }
    }
    return std::nullopt;
}

void ForEachZtmSjtskSheet(ZtmLevel level, const std::function<void(const ZtmSjtskSheet&)>& visit) {
    const std::optional<SubdivisionChain> cuts = CutsTo(level);
    if (!cuts) {
        return;
    }
    ForEachCellInCodeOrder(*cuts, Ztm100Sheets, [&](GridCell cell) {
        visit(ZtmSjtskSheet{level, cell.Column, cell.Row});
    });
}

} // namespace mapsheets
