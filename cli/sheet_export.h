#pragma once
// The sheet index: sjtsk --sheet NAME [--geojson] and sjtsk --sheets SERIES --geojson. A
// sheet's corners as CSV, sheets as an RFC 7946 GeoJSON FeatureCollection with one Polygon
// feature per sheet, and the S-JTSK points of their outlines in ETRS89 by the official way
// back.
#include "cli/options.h"
#include "cli/output_sink.h"
#include "geodesy/official_grids.h"
#include "mapsheets/sheet_by_name.h"
#include "mapsheets/sheet_frame.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace sjtsk {

// Writes the sheet of options.Sheet as CSV (or as GeoJSON with options.GeoJson), or every
// sheet of options.Series as GeoJSON, feature by feature. An unknown name or a failed write is
// reported on `err` ("sjtsk: ..."). Returns ExitAllConverted
// or ExitSomeFailed.
int ExportSheets(const Options& options, const geodesy::OfficialGrids& grids, OutputSink& out,
                 std::ostream& err);

struct LonLat {
    long double Longitude; // degrees east
    long double Latitude;  // degrees north
    bool OnGrid;           // false: off the correction grid, converted without its correction
};

// The ETRS89 position of an S-JTSK point at Bpv 0 m by the official way back: with the correction
// grid where it holds values, else without it. Off the quasigeoid, or where its heights do not
// settle, the Bessel height is taken as 0 m instead (SjtskToEtrs89Horizontal; about a
// millimetre apart).
LonLat SheetPointToEtrs89(const geodesy::OfficialGrids& grids, const geodesy::PlanePoint& point);

// Longest piece (metres in S-JTSK) into which DensifiedRing cuts an edge. The straight
// lon/lat chord of a piece strays from the straight S-JTSK edge by the piece's length squared
// times some 2.5e-8 /m: 0.1 m for 2 km pieces, 0.015 m for these on the 1:200 000 sheets
// (SheetGeoJson test), inside the 0.05 m the GeoJSON promises.
inline constexpr long double RingPieceLength = 500.0L;

// The outline (clockwise with north up, as NamedSheet holds it) as a closed ring the other
// way round, counter-clockwise from the south-west corner: Sw, then along the south edge,
// ..., back to Sw. Each edge is cut into ceil(length / RingPieceLength) equal pieces.
std::vector<geodesy::PlanePoint> DensifiedRing(const std::vector<geodesy::PlanePoint>& outline);

inline constexpr std::string_view SheetCsvHeader =
    "SHEET,CORNER,YJTSK,XJTSK,ETRS89_LON,ETRS89_LAT,ON_GRID\n";

// The header and four rows, SW, NW, NE, SE: the sheet's name (UTF-8), the corner, Y and X in
// metres with three decimals, ETRS89 longitude and latitude in degrees with nine, and 1 when
// the corner lies on the correction grid or 0 when it was converted without it.
std::string SheetCsv(const mapsheets::NamedSheet& sheet, const geodesy::OfficialGrids& grids);

// Written before the first feature and after the last; features are joined by ",\n".
inline constexpr std::string_view GeoJsonOpening =
    "{\"type\":\"FeatureCollection\",\"features\":[\n";
inline constexpr std::string_view GeoJsonClosing = "\n]}\n";

// Sheets lying wholly outside 12 to 19 degrees east, 48.5 to 51.2 degrees north are left out:
// those whose ring's longitude and latitude range misses that box.
struct AcceptedArea {
    long double West = 12.0L, East = 19.0L;   // degrees
    long double South = 48.5L, North = 51.2L; // degrees
};

enum class FeatureOutcome { Written, OutsideArea };

struct SheetFeature {
    FeatureOutcome Outcome;
    std::string Json; // one line, without a separator; only when Written
};

// The sheet as a Feature: a Polygon of the densified ring (DensifiedRing) in ETRS89
// longitude, latitude (nine decimals), counter-clockwise and closed; properties name, series
// ("zm200" ... "smo5"), scale (denominator), the S-JTSK corners sw_y, sw_x, nw_y ... se_x in
// metres with three decimals, and on_grid (false when any ring point lies off the correction
// grid).
SheetFeature SheetFeatureJson(const mapsheets::NamedSheet& sheet,
                              const geodesy::OfficialGrids& grids);

} // namespace sjtsk
