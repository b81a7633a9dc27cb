#pragma once
// The corners of one sheet as CSV (sjtsk --sheet NAME).
#include "geodesy/official_grids.h"
#include "mapsheets/sheet_by_name.h"

#include <string>
#include <string_view>

namespace sjtsk {

inline constexpr std::string_view SheetCsvHeader =
    "SHEET,CORNER,YJTSK,XJTSK,ETRS89_LON,ETRS89_LAT,ON_GRID\n";

// The header and four rows, SW, NW, NE, SE: the sheet's name (UTF-8), the corner, Y and X in
// metres with three decimals, ETRS89 longitude and latitude in degrees with nine, and 1 when
// the corner lies on the correction grid or 0 when it was converted without it.
std::string SheetCsv(const mapsheets::NamedSheet& sheet, const geodesy::OfficialGrids& grids);

} // namespace sjtsk
