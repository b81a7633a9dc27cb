#pragma once
// The sheet index: sjtsk --sheet NAME [--geojson] and sjtsk --sheets SERIES --geojson. A
// sheet's corners as CSV, sheets as an RFC 7946 GeoJSON FeatureCollection with one Polygon
// feature per sheet. The sheets are those of the ZM series and SMO-5 by their names, and
// those of the current series by their codes: the ZTM in S-JTSK and in ETRS89, the TM33 tiles.
#include "batch/output_sink.h"
#include "cli/options.h"
#include "geodesy/official/official_grids.h"
#include "mapsheets/index_sheet.h"
#include "mapsheets/lon_lat_box.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

namespace cli {

// Writes the sheet of options.Sheet as CSV (or as GeoJSON with options.GeoJson), or every
// sheet of options.Series as GeoJSON, feature by feature, or with an area (options.Within,
// options.Box) the sheets of each series that share interior with it, as CSV (AreaCsvHeader)
// or GeoJSON (features with the shares). An unknown name, an area that is none or that misses
// a series, or a failed write is reported on `err` ("sjtsk: ..."), and nothing is written
// but what a failed write left. Returns ExitAllConverted or ExitSomeFailed.
int ExportSheets(const Options& options, const geodesy::OfficialGrids& grids,
                 batch::OutputSink& out, std::ostream& err);

// A sheet of the index, and the sheet a name or code designates (mapsheets/index_sheet.h).
using mapsheets::FindIndexSheet;
using mapsheets::IndexSheet;
using mapsheets::IndexSheetName;

// The sheets of an area: one row a sheet, the series as --sheets names it, the sheet's name,
// the share of the sheet's area inside the area and of the area inside the sheet, fractions
// with AreaShareDecimals decimals; in GeoJSON the properties sheet_in_area and area_in_sheet.
inline constexpr std::string_view AreaCsvHeader = "SERIES,SHEET,SHEET_IN_AREA,AREA_IN_SHEET\n";
inline constexpr int AreaShareDecimals = 6;

inline constexpr std::string_view SheetCsvHeader =
    "SHEET,CORNER,YJTSK,XJTSK,ETRS89_LON,ETRS89_LAT,ON_GRID,TM33_E,TM33_N\n";

// The header and four rows, SW, NW, NE, SE: the sheet's name (UTF-8) or code, the corner, Y
// and X in metres with three decimals, ETRS89 longitude and latitude in degrees with nine, 1
// when the corner lies on the correction grid or 0 when it was converted without it, and TM33
// E and N in metres with three decimals. The corners are exact in the sheet's own system (S-JTSK
// for the ZM, SMO-5 and ZTM/S-JTSK sheets, ETRS89 for the ZTM/ETRS89 sheets, TM33 for the
// tiles); the others come from them at Bpv 0 m by the official route (SheetPointToEtrs89,
// SheetPointToSjtsk) and TM33 from ETRS89.
std::string SheetCsv(const IndexSheet& sheet, const geodesy::OfficialGrids& grids);

// Written before the first feature and after the last; features are joined by ",\n".
inline constexpr std::string_view GeoJsonOpening =
    "{\"type\":\"FeatureCollection\",\"features\":[\n";
inline constexpr std::string_view GeoJsonClosing = "\n]}\n";

// A whole series leaves out the sheets lying wholly outside 12 to 19 degrees east, 48.5 to 51.2
// degrees north: those whose ring's longitude and latitude range misses that box. A sheet asked
// for by its name is written wherever it lies.
inline constexpr mapsheets::LonLatBox IndexArea{12.0L, 19.0L, 48.5L, 51.2L};

enum class AreaLimit { IndexArea, Anywhere };

enum class FeatureOutcome { Written, OutsideArea };

struct SheetFeature {
    FeatureOutcome Outcome;
    std::string Json; // one line, without a separator; only when Written
};

// The sheet as a Feature: a Polygon of its ring (sheet_ring.h) in ETRS89 longitude, latitude
// (nine decimals), counter-clockwise and closed; properties name, series ("zm200" ... "tm33"),
// scale (denominator; none for a tile) and the corners in the sheet's own system: sw_y, sw_x,
// nw_y ... se_x in metres with three decimals (S-JTSK), sw_lon, sw_lat ... se_lat in degrees
// with nine (ETRS89) or sw_e, sw_n ... se_n in metres with three (TM33); a sheet drawn in
// S-JTSK ends them with on_grid (false when any ring point lies off the correction grid).
// OutsideArea when `limit` is AreaLimit::IndexArea and the sheet misses IndexArea.
SheetFeature SheetFeatureJson(const IndexSheet& sheet, const geodesy::OfficialGrids& grids,
                              AreaLimit limit);

} // namespace cli
