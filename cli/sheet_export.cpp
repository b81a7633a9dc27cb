#include "cli/sheet_export.h"

#include "conversion/number_format.h"
#include "geodesy/official/tm33.h"
#include "mapsheets/sheet_points.h"
#include "mapsheets/sheet_ring.h"
#include "support/utf8_text.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace cli {

using mapsheets::LonLat;
using mapsheets::SheetPlane;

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

// What the CSV and the GeoJSON say of a sheet in its own terms. Corner is the point of the
// sheet's own system: geodesy::PlanePoint (S-JTSK), geodesy::Etrs89Position or
// geodesy::Tm33Point.
template <class Corner> struct SheetParts {
    std::string Name;
    IndexSeries Series;
    std::optional<long double> Scale; // denominator; none for a tile
    std::array<Corner, 4> Corners;    // SW, NW, NE, SE
};

constexpr std::array<std::string_view, 4> CornerKeys = {"sw", "nw", "ne", "se"};

IndexSeries SeriesOf(const mapsheets::NamedSheet& sheet) {
    return sheet.Series;
}
IndexSeries SeriesOf(const mapsheets::ZtmSjtskSheet& sheet) {
    return ZtmSjtskSeries{sheet.Level};
}
IndexSeries SeriesOf(const mapsheets::ZtmEtrs89Sheet& sheet) {
    return ZtmEtrs89Series{sheet.Level};
}
IndexSeries SeriesOf(const mapsheets::Tm33Tile&) {
    return Tm33Tiles{};
}

// The scale denominator; none for a tile.
std::optional<long double> DenominatorOf(const mapsheets::NamedSheet& sheet) {
    return mapsheets::ScaleOf(sheet.Series);
}
std::optional<long double> DenominatorOf(const mapsheets::ZtmSjtskSheet& sheet) {
    return mapsheets::ZtmScale(sheet.Level);
}
std::optional<long double> DenominatorOf(const mapsheets::ZtmEtrs89Sheet& sheet) {
    return mapsheets::ZtmScale(sheet.Level);
}
std::optional<long double> DenominatorOf(const mapsheets::Tm33Tile&) {
    return std::nullopt;
}

template <class Sheet> auto PartsOf(const Sheet& sheet) {
    using Corner = typename decltype(mapsheets::OwnCorners(sheet))::value_type;
    return SheetParts<Corner>{mapsheets::IndexSheetName(sheet), SeriesOf(sheet),
                              DenominatorOf(sheet), mapsheets::OwnCorners(sheet)};
}

std::vector<LonLat> RingOf(const mapsheets::NamedSheet& sheet,
                           const geodesy::OfficialGrids& grids) {
    return mapsheets::OutlineRing(sheet.Outline, grids);
}
std::vector<LonLat> RingOf(const mapsheets::ZtmSjtskSheet& sheet,
                           const geodesy::OfficialGrids& grids) {
    return ZtmSjtskRing(sheet, grids);
}
std::vector<LonLat> RingOf(const mapsheets::ZtmEtrs89Sheet& sheet, const geodesy::OfficialGrids&) {
    return ZtmEtrs89Ring(sheet);
}
std::vector<LonLat> RingOf(const mapsheets::Tm33Tile& tile, const geodesy::OfficialGrids&) {
    return Tm33TileRing(tile);
}

// ,"sw_y":745226.712,"sw_x":1043545.320 and so on for the other corners, in the corners' own
// system.
void AppendCorner(std::string& json, std::string_view key, const geodesy::PlanePoint& p) {
    json += ",\"" + std::string(key) + "_y\":" + Metres(p.Y) + ",\"" + std::string(key) +
            "_x\":" + Metres(p.X);
}
void AppendCorner(std::string& json, std::string_view key, const geodesy::Etrs89Position& p) {
    json += ",\"" + std::string(key) + "_lon\":" + Degrees(p.Longitude) + ",\"" + std::string(key) +
            "_lat\":" + Degrees(p.Latitude);
}
void AppendCorner(std::string& json, std::string_view key, const geodesy::Tm33Point& p) {
    json += ",\"" + std::string(key) + "_e\":" + Metres(p.E) + ",\"" + std::string(key) +
            "_n\":" + Metres(p.N);
}

bool MissesArea(const std::vector<LonLat>& ring, const mapsheets::LonLatBox& area) {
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

std::string CsvOf(const IndexSheet& sheet, const geodesy::OfficialGrids& grids) {
    const std::string name = mapsheets::IndexSheetName(sheet);
    const std::array<mapsheets::SheetCorner, 4> corners = mapsheets::IndexSheetCorners(sheet, grids);
    std::string csv(SheetCsvHeader);
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const mapsheets::SheetCorner& corner = corners[k];
        csv += name + "," + std::string(mapsheets::CornerLabels[k]) + "," + Metres(corner.Sjtsk.Y) +
               "," + Metres(corner.Sjtsk.X) + "," + Degrees(corner.Etrs89.Longitude) + "," +
               Degrees(corner.Etrs89.Latitude) + "," + (corner.OnGrid ? "1" : "0") + "," +
               Metres(corner.Tm33.E) + "," + Metres(corner.Tm33.N) + "\n";
    }
    return csv;
}

template <class Sheet>
SheetFeature FeatureOf(const Sheet& sheet, const geodesy::OfficialGrids& grids, AreaLimit limit) {
    const std::vector<LonLat> ring = RingOf(sheet, grids);
    if (limit == AreaLimit::IndexArea && MissesArea(ring, IndexArea)) {
        return {FeatureOutcome::OutsideArea, {}};
    }
    const auto parts = PartsOf(sheet);
    std::string json = "{\"type\":\"Feature\",\"properties\":{\"name\":" + JsonString(parts.Name) +
                       ",\"series\":\"" + std::string(SeriesCode(parts.Series)) + "\"";
    if (parts.Scale) {
        json += ",\"scale\":" + trmap::FixedText(*parts.Scale, 0, 0);
    }
    for (std::size_t k = 0; k < parts.Corners.size(); ++k) {
        AppendCorner(json, CornerKeys[k], parts.Corners[k]);
    }
    // Only a sheet drawn in S-JTSK reaches ETRS89 through the correction grid.
    if constexpr (std::is_same_v<typename decltype(parts.Corners)::value_type,
                                 geodesy::PlanePoint>) {
        bool onGrid = true;
        for (const LonLat& p : ring) {
            onGrid = onGrid && p.OnGrid;
        }
        json += std::string(",\"on_grid\":") + (onGrid ? "true" : "false");
    }
    json += "},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[";
    for (std::size_t k = 0; k < ring.size(); ++k) {
        json += (k == 0 ? "[" : ",[") + Degrees(ring[k].Longitude) + "," +
                Degrees(ring[k].Latitude) + "]";
    }
    return {FeatureOutcome::Written, json + "]]}}"};
}

int WriteCsv(const std::string& csv, batch::OutputSink& out, std::ostream& err) {
    if (!out.Write(csv) || !out.Flush()) {
        ReportWriteFailure(out, err);
        return batch::ExitSomeFailed;
    }
    return batch::ExitAllConverted;
}

// The collection of the sheets `forEach` visits: each feature is written when it is made.
template <typename ForEach>
int WriteCollection(ForEach forEach, AreaLimit limit, const geodesy::OfficialGrids& grids,
                    batch::OutputSink& out, std::ostream& err) {
    bool written = out.Write(GeoJsonOpening);
    bool first = true;
    forEach([&](const auto& sheet) {
        if (!written) {
            return;
        }
        const SheetFeature feature = FeatureOf(sheet, grids, limit);
        if (feature.Outcome == FeatureOutcome::Written) {
            written = out.Write(first ? feature.Json : ",\n" + feature.Json);
            first = false;
        }
    });
    if (!written || !out.Write(GeoJsonClosing) || !out.Flush()) {
        ReportWriteFailure(out, err);
        return batch::ExitSomeFailed;
    }
    return batch::ExitAllConverted;
}

// Every sheet of the series: the whole layout of the S-JTSK ones, which the area test then
// thins; the ETRS89 sheets and tiles that reach into the area.
int WriteSeries(const IndexSeries& series, const geodesy::OfficialGrids& grids,
                batch::OutputSink& out, std::ostream& err) {
    if (const auto* zm = std::get_if<mapsheets::MapSeries>(&series)) {
        return WriteCollection([zm](const auto& visit) { mapsheets::ForEachSheet(*zm, visit); },
                               AreaLimit::IndexArea, grids, out, err);
    }
    if (const auto* ztm = std::get_if<ZtmSjtskSeries>(&series)) {
        return WriteCollection(
            [ztm](const auto& visit) { mapsheets::ForEachZtmSjtskSheet(ztm->Level, visit); },
            AreaLimit::IndexArea, grids, out, err);
    }
    if (const auto* ztm = std::get_if<ZtmEtrs89Series>(&series)) {
        return WriteCollection(
            [ztm](const auto& visit) {
                mapsheets::ForEachZtmEtrs89Sheet(ztm->Level, IndexArea, visit);
            },
            AreaLimit::IndexArea, grids, out, err);
    }
    return WriteCollection([](const auto& visit) { mapsheets::ForEachTm33Tile(IndexArea, visit); },
                           AreaLimit::IndexArea, grids, out, err);
}

} // namespace

std::string SheetCsv(const IndexSheet& sheet, const geodesy::OfficialGrids& grids) {
    return CsvOf(sheet, grids);
}

SheetFeature SheetFeatureJson(const IndexSheet& sheet, const geodesy::OfficialGrids& grids,
                              AreaLimit limit) {
    return std::visit([&grids, limit](const auto& s) { return FeatureOf(s, grids, limit); }, sheet);
}

int ExportSheets(const Options& options, const geodesy::OfficialGrids& grids,
                 batch::OutputSink& out, std::ostream& err) {
    if (options.Series) {
        return WriteSeries(*options.Series, grids, out, err);
    }
    const std::string name = options.Sheet.value_or("");
    const std::optional<IndexSheet> sheet = FindIndexSheet(name);
    if (!sheet) {
        err << "sjtsk: no map sheet is named '" << support::ShownText(name) << "'\n";
        return batch::ExitSomeFailed;
    }
    if (!options.GeoJson) {
        return WriteCsv(SheetCsv(*sheet, grids), out, err);
    }
    return std::visit(
        [&](const auto& s) {
            return WriteCollection([&s](const auto& visit) { visit(s); }, AreaLimit::Anywhere,
                                   grids, out, err);
        },
        *sheet);
}

} // namespace cli
