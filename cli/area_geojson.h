#pragma once
// The area of sjtsk --sheets SERIES --within FILE or --bbox W,S,E,N: GeoJSON polygons or a box,
// in ETRS89 longitude and latitude or in S-JTSK.
#include "mapsheets/area_polygon.h"
#include "mapsheets/sheet_area.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

struct AreaInput {
    mapsheets::GivenArea Area;
    std::vector<std::string> Labels; // each polygon's name in messages: "feature 3"
};

// The area, or why there is none: one line without the file's name.
using AreaReading = std::variant<AreaInput, std::string>;

// A GeoJSON text (RFC 7946; a byte-order mark is skipped) holding a Polygon, a MultiPolygon, a
// Feature of one or a FeatureCollection of them. Its system is ETRS89 longitude, latitude,
// unless its "crs" names EPSG:5514 or EPSG:5513 or `system` says S-JTSK; a "crs" of
// EPSG:4258, EPSG:4326 or CRS84 reads as ETRS89 (WGS84 is taken for it, within a metre), any
// other is refused, as is a "crs" that `system` contradicts. S-JTSK positions are
// EPSG:5514's [-Y, -X] or [Y, X] with both positive, as --system yx reads them. Every ring
// must be closed (its last position its first); the closing position and positions repeated
// one after the other are dropped. Whether the rings make an area is FindAreaFault's to say.
AreaReading ReadGeoJsonArea(std::string_view text, std::optional<mapsheets::AreaSystem> system);

// "W,S,E,N": four numbers, the full stop as decimal point; in `system`, in degrees or in
// S-JTSK metres (as GeoJSON positions: both pairs negative, or both positive). The box's four
// corners as one polygon named "the box".
AreaReading BoxArea(std::string_view text, mapsheets::AreaSystem system);

// A vertex as messages show it: "14.4210000 E, 50.0880000 N" or "Y 742000.000, X 1043000.000".
std::string VertexText(const mapsheets::PlaneVertex& vertex, mapsheets::AreaSystem system);

} // namespace cli
