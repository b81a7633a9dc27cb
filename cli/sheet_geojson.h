#pragma once
// Sheets as an RFC 7946 GeoJSON FeatureCollection, one Polygon feature per sheet.
#include "geodesy/official_grids.h"
#include "mapsheets/sheet_by_name.h"

#include <string>
#include <string_view>

namespace sjtsk {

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
