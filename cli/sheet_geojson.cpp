/*
 * Turns one named sheet into a GeoJSON Feature. The outline is densified and converted point by
 * point to ETRS89, and a sheet whose ring misses the accepted area ends there with OutsideArea.
 * Otherwise the properties and the polygon are joined into one string without a separator or line
 * end, which leaves the joining of features to the caller.
 */
#include "cli/sheet_geojson.h"

#include "cli/series_code.h"
#include "cli/sheet_points.h"
#include "conversion/number_format.h"
#include "mapsheets/reclist.h"

#include <array>
#include <vector>

namespace sjtsk {

namespace {

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 passed as is.
std::string JsonString(std::string_view text) {
    constexpr char hex[] = "0123456789abcdef";
    std::string json = "\"";
    for (const char c : text) {
        // Keeps UTF-8 bytes out of the control character branch where char is signed.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            json += "\\u00";
            json += hex[byte >> 4];
            json += hex[byte & 0xF];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string Metres(long double value) {
    return trmap::FixedText(value, 0, 3);
}

std::string Degrees(long double value) {
    return trmap::FixedText(value, 0, 9);
}

std::string CornerProperties(const mapsheets::Frame& f) {
    struct Corner {
        const char* Key;
        // Refers into the caller's frame, which outlives this local table.
        const mapsheets::FramePoint& Point;
    };
    const Corner corners[] = {{"sw", f.Sw}, {"nw", f.Nw}, {"ne", f.Ne}, {"se", f.Se}};
    std::string json;
    for (const Corner& corner : corners) {
        json += ",\"" + std::string(corner.Key) + "_y\":" + Metres(corner.Point.Y) + ",\"" +
                corner.Key + "_x\":" + Metres(corner.Point.X);
    }
    return json;
}

// Tests the box around the ring, which must not be empty. Touching the area's edge is not missing
// it.
bool MissesArea(const std::vector<LonLat>& ring, const AcceptedArea& area) {
    long double west = ring[0].Longitude, east = west;
    long double south = ring[0].Latitude, north = south;
    for (const LonLat& p : ring) {
        west = fminl(west, p.Longitude);
        east = fmaxl(east, p.Longitude);
        south = fminl(south, p.Latitude);
        north = fmaxl(north, p.Latitude);
    }
    return east < area.West || west > area.East || north < area.South || south > area.North;
}

} // namespace

SheetFeature SheetFeatureJson(const mapsheets::NamedSheet& sheet,
                              const geodesy::OfficialGrids& grids) {
    std::vector<LonLat> ring;
    bool onGrid = true;
    // The denser ring lets the polygon follow edges that are straight in the sheet's plane but
    // curve in longitude and latitude. It also makes on_grid cover the edges: one point off the
    // grid turns it false.
    for (const mapsheets::FramePoint& point : DensifiedRing(sheet.Outline)) {
        const LonLat position = SheetPointToEtrs89(grids, point);
        onGrid = onGrid && position.OnGrid;
        ring.push_back(position);
    }
    if (MissesArea(ring, AcceptedArea{})) {
        return {FeatureOutcome::OutsideArea, {}};
    }
    std::string json = "{\"type\":\"Feature\",\"properties\":{\"name\":" + JsonString(sheet.Name) +
                       ",\"series\":\"" + std::string(SeriesCode(sheet.Series)) +
                       "\",\"scale\":" + trmap::FixedText(mapsheets::ScaleOf(sheet.Series), 0, 0) +
                       CornerProperties(sheet.Corners) +
                       ",\"on_grid\":" + (onGrid ? "true" : "false") +
                       "},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[";
    // Only the first position goes without a leading comma. The ring is not closed here, so
    // DensifiedRing has to repeat its first point at the end.
    for (std::size_t k = 0; k < ring.size(); ++k) {
        json += (k == 0 ? "[" : ",[") + Degrees(ring[k].Longitude) + "," +
                Degrees(ring[k].Latitude) + "]";
    }
    return {FeatureOutcome::Written, json + "]]}}"};
}

} // namespace sjtsk
