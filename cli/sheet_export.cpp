#include "cli/sheet_export.h"

#include "conversion/number_format.h"
#include "geodesy/official_route.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace sjtsk {

namespace {

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 passed as is.
std::string JsonString(std::string_view text) {
    constexpr char hex[] = "0123456789abcdef";
    std::string json = "\"";
    for (const char c : text) {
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
        const geodesy::PlanePoint& Point;
    };
    const Corner corners[] = {{"sw", f.Sw}, {"nw", f.Nw}, {"ne", f.Ne}, {"se", f.Se}};
    std::string json;
    for (const Corner& corner : corners) {
        json += ",\"" + std::string(corner.Key) + "_y\":" + Metres(corner.Point.Y) + ",\"" +
                corner.Key + "_x\":" + Metres(corner.Point.X);
    }
    return json;
}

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

int WriteCsv(const mapsheets::NamedSheet& sheet, const geodesy::OfficialGrids& grids,
             OutputSink& out, std::ostream& err) {
    if (!out.Write(SheetCsv(sheet, grids)) || !out.Flush()) {
        ReportWriteFailure(out, err);
        return ExitSomeFailed;
    }
    return ExitAllConverted;
}

// The collection of the sheets `forEach` visits: each feature is written when it is made.
template <typename ForEach>
int WriteCollection(ForEach forEach, const geodesy::OfficialGrids& grids, OutputSink& out,
                    std::ostream& err) {
    bool written = out.Write(GeoJsonOpening);
    bool first = true;
    forEach([&](const mapsheets::NamedSheet& sheet) {
        if (!written) {
            return;
        }
        const SheetFeature feature = SheetFeatureJson(sheet, grids);
        if (feature.Outcome == FeatureOutcome::Written) {
            written = out.Write(first ? feature.Json : ",\n" + feature.Json);
            first = false;
        }
    });
    if (!written || !out.Write(GeoJsonClosing) || !out.Flush()) {
        ReportWriteFailure(out, err);
        return ExitSomeFailed;
    }
    return ExitAllConverted;
}

} // namespace

LonLat SheetPointToEtrs89(const geodesy::OfficialGrids& grids, const geodesy::PlanePoint& point) {
    const geodesy::SjtskPoint sjtsk{point, 0.0L};
    bool onGrid = true;
    geodesy::Etrs89Result back = geodesy::SjtskToEtrs89(grids, sjtsk);
    if (back.Outcome == geodesy::OfficialOutcome::OutsideCorrectionGrid) {
        onGrid = false;
        back = geodesy::SjtskToEtrs89(grids, sjtsk, geodesy::GridCorrection::Skip);
    }
    // Off the quasigeoid, or where its heights do not settle, the position without them.
    if (back.Outcome != geodesy::OfficialOutcome::Converted) {
        back = geodesy::SjtskToEtrs89Horizontal(
            grids, point, onGrid ? geodesy::GridCorrection::Apply : geodesy::GridCorrection::Skip);
    }
    return LonLat{back.Point.Longitude, back.Point.Latitude, onGrid};
}

std::vector<geodesy::PlanePoint> DensifiedRing(const std::vector<geodesy::PlanePoint>& outline) {
    std::vector<geodesy::PlanePoint> ring;
    const std::size_t n = outline.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Counter-clockwise: from vertex k back to vertex k - 1 of the clockwise outline.
        const geodesy::PlanePoint& from = outline[(n - k) % n];
        const geodesy::PlanePoint& to = outline[n - 1 - k];
        const long double length = hypotl(to.Y - from.Y, to.X - from.X);
        const long double pieces = fmaxl(1.0L, ceill(length / RingPieceLength));
        const auto count = static_cast<int>(pieces);
        for (int i = 0; i < count; ++i) {
            const long double t = static_cast<long double>(i) / pieces;
            ring.push_back({.X = from.X + t * (to.X - from.X), .Y = from.Y + t * (to.Y - from.Y)});
        }
    }
    ring.push_back(outline[0]);
    return ring;
}

std::string SheetCsv(const mapsheets::NamedSheet& sheet, const geodesy::OfficialGrids& grids) {
    struct Corner {
        const char* Label;
        geodesy::PlanePoint Point;
    };
    const mapsheets::Frame& f = sheet.Corners;
    const std::array<Corner, 4> corners = {
        {{"SW", f.Sw}, {"NW", f.Nw}, {"NE", f.Ne}, {"SE", f.Se}}};
    std::string csv(SheetCsvHeader);
    for (const Corner& corner : corners) {
        const LonLat position = SheetPointToEtrs89(grids, corner.Point);
        csv += sheet.Name + "," + corner.Label + "," + trmap::FixedText(corner.Point.Y, 0, 3) +
               "," + trmap::FixedText(corner.Point.X, 0, 3) + "," +
               trmap::FixedText(position.Longitude, 0, 9) + "," +
               trmap::FixedText(position.Latitude, 0, 9) + "," + (position.OnGrid ? "1" : "0") +
               "\n";
    }
    return csv;
}

SheetFeature SheetFeatureJson(const mapsheets::NamedSheet& sheet,
                              const geodesy::OfficialGrids& grids) {
    std::vector<LonLat> ring;
    bool onGrid = true;
    for (const geodesy::PlanePoint& point : DensifiedRing(sheet.Outline)) {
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
    for (std::size_t k = 0; k < ring.size(); ++k) {
        json += (k == 0 ? "[" : ",[") + Degrees(ring[k].Longitude) + "," +
                Degrees(ring[k].Latitude) + "]";
    }
    return {FeatureOutcome::Written, json + "]]}}"};
}

int ExportSheets(const Options& options, const geodesy::OfficialGrids& grids, OutputSink& out,
                 std::ostream& err) {
    if (options.Series) {
        const mapsheets::MapSeries series = *options.Series;
        return WriteCollection(
            [series](const auto& visit) { mapsheets::ForEachSheet(series, visit); }, grids, out,
            err);
    }
    const std::optional<mapsheets::NamedSheet> sheet =
        mapsheets::FindSheetByName(options.Sheet.value_or(""));
    if (!sheet) {
        err << "sjtsk: no map sheet is named '" << options.Sheet.value_or("") << "'\n";
        return ExitSomeFailed;
    }
    if (!options.GeoJson) {
        return WriteCsv(*sheet, grids, out, err);
    }
    return WriteCollection([&sheet](const auto& visit) { visit(*sheet); }, grids, out, err);
}

} // namespace sjtsk
