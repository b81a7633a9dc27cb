/*
 * Writes map sheets as CSV or as a GeoJSON collection. ExportSheets picks the path: an area first,
 * then a whole series, then one sheet by name. Overloads and templates take the different kinds of
 * sheet through the same steps, RingOf for the outline and PartsOf for the properties, which
 * FeatureOf joins into one feature. WriteCollection sends features out as they are made, whereas
 * CSV text is built whole before it is written. A run with an area gathers its sheets before any
 * output, so a refused area or a series without sheets leaves the output untouched.
 */
#include "cli/sheet_export.h"

#include "cli/area_geojson.h"
#include "cli/input_file.h"
#include "conversion/number_format.h"
#include "geodesy/official/tm33.h"
#include "mapsheets/area_faults.h"
#include "mapsheets/sheet_area.h"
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
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test for
        // control characters below without this cast.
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

// The ninth decimal of a degree is about 0.1 mm on the ground, finer than the three decimals of
// Metres.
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

// FeatureOf pairs key k with corner k by position alone, so this order must stay that of
// SheetParts::Corners.
constexpr std::array<std::string_view, 4> CornerKeys = {"sw", "nw", "ne", "se"};

// The sheet's type selects the overload at compile time, so PartsOf needs no test of its kind. The
// ZTM overloads carry the level along, since the series is not known without it.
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

// Corner is deduced from what OwnCorners returns for this type of sheet. That one type then
// decides which AppendCorner FeatureOf calls and whether it writes on_grid.
template <class Sheet> auto PartsOf(const Sheet& sheet) {
    using Corner = typename decltype(mapsheets::OwnCorners(sheet))::value_type;
    return SheetParts<Corner>{mapsheets::IndexSheetName(sheet), SeriesOf(sheet),
                              DenominatorOf(sheet), mapsheets::OwnCorners(sheet)};
}

// The overloads for ETRS89 sheets and tiles ignore the grids but still take them, so that
// FeatureOf can call RingOf in one way for each type.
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
    // The text starts with a comma, so it has to follow an existing property; FeatureOf writes
    // name and series before it.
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

std::string ShareText(long double share) {
    return trmap::FixedText(share, 0, AreaShareDecimals);
}

// Compares the box around the ring with the area, not the ring itself, so a slanted sheet may be
// kept when only its box reaches in. The ring must hold at least one point, because ring[0] seeds
// the four bounds.
bool MissesArea(const std::vector<LonLat>& ring, const mapsheets::LonLatBox& area) {
    long double west = ring[0].Longitude, east = west;
    long double south = ring[0].Latitude, north = south;
    for (const LonLat& p : ring) {
        west = fminl(west, p.Longitude);
        east = fmaxl(east, p.Longitude);
        south = fminl(south, p.Latitude);
        north = fmaxl(north, p.Latitude);
    }
    // The comparisons are strict, so touching counts as reaching: with West at 12.0, a ring whose
    // east bound is exactly 12.0 is kept, one ending at 11.9 is not.
    return east < area.West || west > area.East || north < area.South || south > area.North;
}

std::string CsvOf(const IndexSheet& sheet, const geodesy::OfficialGrids& grids) {
    const std::string name = mapsheets::IndexSheetName(sheet);
    // Each corner arrives with its S-JTSK, ETRS89 and TM33 coordinates, so the loop only formats
    // them. CornerLabels is matched to it by index.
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

// `extra` is added to the properties as it stands (",\"key\":value...").
template <class Sheet>
SheetFeature FeatureOf(const Sheet& sheet, const geodesy::OfficialGrids& grids, AreaLimit limit,
                       std::string_view extra = {}) {
    // Made before anything else because the area test needs it; a sheet that is left out then
    // costs no JSON work.
    const std::vector<LonLat> ring = RingOf(sheet, grids);
    if (limit == AreaLimit::IndexArea && MissesArea(ring, IndexArea)) {
        return {FeatureOutcome::OutsideArea, {}};
    }
    const auto parts = PartsOf(sheet);
    std::string json = "{\"type\":\"Feature\",\"properties\":{\"name\":" + JsonString(parts.Name) +
                       ",\"series\":\"" + std::string(SeriesCode(parts.Series)) + "\"";
    // A tile has no denominator, and its key is left out rather than written as null. A
    // denominator of 50000 adds ,"scale":50000.
    if (parts.Scale) {
        json += ",\"scale\":" + trmap::FixedText(*parts.Scale, 0, 0);
    }
    for (std::size_t k = 0; k < parts.Corners.size(); ++k) {
        AppendCorner(json, CornerKeys[k], parts.Corners[k]);
    }
    // Only a sheet drawn in S-JTSK reaches ETRS89 through the correction grid.
    if constexpr (std::is_same_v<typename decltype(parts.Corners)::value_type,
                                 geodesy::PlanePoint>) {
        // The whole ring is tested, not just the corners: a single point off the grid along an
        // edge makes the sheet false even when its four corners lie on it.
        bool onGrid = true;
        for (const LonLat& p : ring) {
            onGrid = onGrid && p.OnGrid;
        }
        json += std::string(",\"on_grid\":") + (onGrid ? "true" : "false");
    }
    // Has to come while the properties object is still open; the next line closes it.
    json += extra;
    json += "},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[";
    for (std::size_t k = 0; k < ring.size(); ++k) {
        // GeoJSON puts longitude first. The points are written as they come, so RingOf has to
        // return a ring already closed, its last point repeating the first.
        json += (k == 0 ? "[" : ",[") + Degrees(ring[k].Longitude) + "," +
                Degrees(ring[k].Latitude) + "]";
    }
    return {FeatureOutcome::Written, json + "]]}}"};
}

int WriteCsv(const std::string& csv, batch::OutputSink& out, std::ostream& err) {
    // The flush belongs to the result, since bytes that Write accepted may still be buffered and
    // fail only on their way out.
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
    // The shares are optional so that one visitor serves both uses: a series or a single sheet is
    // visited alone, a sheet of an area together with its shares.
    forEach([&](const auto& sheet, std::optional<mapsheets::SheetShares> shares = std::nullopt) {
        // The visitor returns nothing and so cannot stop forEach; after a failed write the
        // remaining sheets are passed over here without being built.
        if (!written) {
            return;
        }
        const std::string extra =
            shares ? ",\"sheet_in_area\":" + ShareText(shares->OfSheet) +
                         ",\"area_in_sheet\":" + ShareText(shares->OfArea)
                   : std::string();
        const SheetFeature feature = FeatureOf(sheet, grids, limit, extra);
        if (feature.Outcome == FeatureOutcome::Written) {
            written = out.Write(first ? feature.Json : ",\n" + feature.Json);
            // Cleared only after a feature was due for output. If the first two sheets lie outside
            // the area, the third is still written without a leading comma.
            first = false;
        }
    });
    // After a failed feature the closing text is not attempted. When no sheet was written, opening
    // and closing still form a valid, empty collection.
    if (!written || !out.Write(GeoJsonClosing) || !out.Flush()) {
        ReportWriteFailure(out, err);
        return batch::ExitSomeFailed;
    }
    return batch::ExitAllConverted;
}

// Calls `visit` with every sheet of the series: the whole layout of the S-JTSK ones; the
// ETRS89 sheets and tiles that reach into `area`.
template <typename Visit>
void ForEachSeriesSheet(const IndexSeries& series, const mapsheets::LonLatBox& area, Visit visit) {
    // Whatever matches none of the three tests is handled as tiles, so a new kind of series needs
    // its own branch before the last one.
    if (const auto* zm = std::get_if<mapsheets::MapSeries>(&series)) {
        mapsheets::ForEachSheet(*zm, visit);
    } else if (const auto* ztm = std::get_if<ZtmSjtskSeries>(&series)) {
        mapsheets::ForEachZtmSjtskSheet(ztm->Level, visit);
    } else if (const auto* ztm = std::get_if<ZtmEtrs89Series>(&series)) {
        mapsheets::ForEachZtmEtrs89Sheet(ztm->Level, area, visit);
    } else {
        mapsheets::ForEachTm33Tile(area, visit);
    }
}

// Every sheet of the series that reaches into IndexArea (the area test thins the S-JTSK ones).
int WriteSeries(const IndexSeries& series, const geodesy::OfficialGrids& grids,
                batch::OutputSink& out, std::ostream& err) {
    return WriteCollection(
        [&series](const auto& visit) { ForEachSeriesSheet(series, IndexArea, visit); },
        AreaLimit::IndexArea, grids, out, err);
}

// A sheet that shares interior with the area, and how much.
struct SheetInArea {
    IndexSeries Series;
    IndexSheet Sheet;
    mapsheets::SheetShares Shares;
};

// The area of --within or --bbox, checked; else the message that names what is wrong.
std::variant<AreaInput, std::string> CheckedArea(const Options& options) {
    const std::string source =
        options.Within ? "'" + support::ShownText(*options.Within, support::ShownPathLength) + "'"
                       : "--bbox";
    AreaReading reading;
    if (options.Within) {
        std::string text;
        // An empty return means that the file was read; otherwise it is the message itself and
        // goes back unchanged.
        if (const std::string failure = ReadWholeFile(*options.Within, text); !failure.empty()) {
            return failure;
        }
        reading = ReadGeoJsonArea(text, options.AreaSystem);
    } else {
        // Box is dereferenced without a test, so this must be reached only with one of the two
        // options set; ExportSheets asks HasArea first. A box without a given system is taken as
        // ETRS89, while the GeoJSON reader receives the option as it is and can tell that none was
        // given.
        reading = BoxArea(*options.Box, options.AreaSystem.value_or(mapsheets::AreaSystem::Etrs89));
    }
    if (const auto* why = std::get_if<std::string>(&reading)) {
        // The message of a file is prefixed with its quoted name, that of a box is passed on
        // alone.
        return options.Within ? source + " is no area: " + *why : *why;
    }
    AreaInput& input = std::get<AreaInput>(reading);
    if (const auto fault = mapsheets::FindAreaFault(input.Area.Polygons, input.Labels)) {
        return source + " is no area: " + fault->What + " near " +
               VertexText(fault->Near, input.Area.System);
    }
    // The name refers into the local `reading`, so returning it without the move would copy the
    // polygons.
    return std::move(input);
}

// The sheets of every series of the options in the area, or the message of a failure.
std::variant<std::vector<SheetInArea>, std::string>
SheetsInArea(const Options& options, const geodesy::OfficialGrids& grids) {
    auto checked = CheckedArea(options);
    if (const auto* why = std::get_if<std::string>(&checked)) {
        return *why;
    }
    AreaInput& input = std::get<AreaInput>(checked);
    // Kept aside because the next statement moves input.Area away, and the message for a fault
    // still has to format its point in this system.
    const mapsheets::AreaSystem system = input.Area.System;
    auto made = mapsheets::SheetArea::Make(std::move(input.Area), input.Labels, IndexArea, grids);
    if (const auto* fault = std::get_if<mapsheets::AreaFault>(&made)) {
        // The range in this text repeats IndexArea by hand and has to change together with it.
        return fault->What + " (12-19 E, 48.5-51.2 N) near " + VertexText(fault->Near, system);
    }
    mapsheets::SheetArea& area = std::get<mapsheets::SheetArea>(made);
    std::vector<SheetInArea> found;
    for (const IndexSeries& series : options.Series) {
        const std::size_t before = found.size();
        // ETRS89 sheets and tiles are listed only around the area, which keeps the number of
        // sheets to measure small. The S-JTSK layouts are walked whole whatever is passed, so
        // IndexArea has no effect for them.
        const mapsheets::LonLatBox extent =
            std::holds_alternative<ZtmEtrs89Series>(series) || std::holds_alternative<Tm33Tiles>(series)
                ? area.Extent()
                : IndexArea;
        ForEachSeriesSheet(series, extent, [&](const auto& sheet) {
            if (const auto shares = area.SharesOf(sheet)) {
                found.push_back({series, sheet, *shares});
            }
        });
        // One series without a sheet fails the whole request, even if others had some: with 3
        // sheets from the first series and none from the second, the size stays 3 and the message
        // is returned.
        if (found.size() == before) {
            return "no sheet of " + std::string(SeriesCode(series)) +
                   " shares more than an edge or a corner with the area";
        }
    }
    return found;
}

int WriteSheetsInArea(const Options& options, const geodesy::OfficialGrids& grids,
                      batch::OutputSink& out, std::ostream& err) {
    const auto result = SheetsInArea(options, grids);
    if (const auto* why = std::get_if<std::string>(&result)) {
        err << "sjtsk: " << *why << '\n';
        return batch::ExitSomeFailed;
    }
    const auto& sheets = std::get<std::vector<SheetInArea>>(result);
    if (!options.GeoJson) {
        std::string csv(AreaCsvHeader);
        for (const SheetInArea& s : sheets) {
            csv += std::string(SeriesCode(s.Series)) + "," + IndexSheetName(s.Sheet) + "," +
                   ShareText(s.Shares.OfSheet) + "," + ShareText(s.Shares.OfArea) + "\n";
        }
        return WriteCsv(csv, out, err);
    }
    // No limit is applied, because these sheets were already chosen by their shares; testing their
    // rings again could only drop some of them.
    return WriteCollection(
        [&sheets](const auto& visit) {
            for (const SheetInArea& s : sheets) {
                // Unpacks the variant so that FeatureOf is instantiated for the concrete type of
                // sheet, and hands over the shares as the visitor's second argument.
                std::visit([&](const auto& sheet) { visit(sheet, s.Shares); }, s.Sheet);
            }
        },
        AreaLimit::Anywhere, grids, out, err);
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
    // Has to be tested before the series: with an area, options.Series lists the series to search,
    // and the next branch would write the first of them whole.
    if (HasArea(options)) {
        return WriteSheetsInArea(options, grids, out, err);
    }
    if (!options.Series.empty()) {
        return WriteSeries(options.Series.front(), grids, out, err);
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
            // A single sheet uses the same writer, with a forEach that visits once, so its output
            // has the same collection around it as a series.
            return WriteCollection([&s](const auto& visit) { visit(s); }, AreaLimit::Anywhere,
                                   grids, out, err);
        },
        *sheet);
}

} // namespace cli
