// The sheet index as data: one sheet's corners as CSV, sheets as GeoJSON polygons.
#include "cli/sheet_export.h"
#include "geodesy/official_grids.h"
#include "geodesy/official_route.h"
#include "mapsheets/sheet_by_name.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using geodesy::PlanePoint;

const geodesy::OfficialGrids& Grids() {
    static const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(DIRU_TEST_GRID_DIR);
    return grids;
}

struct ExportRun {
    int Status;
    std::string Out;
    std::string Err;
};

ExportRun Export(const sjtsk::Options& options) {
    std::ostringstream out, err;
    sjtsk::StreamSink sink(out);
    const int status = sjtsk::ExportSheets(options, Grids(), sink, err);
    return {status, out.str(), err.str()};
}

sjtsk::Options SeriesOptions(mapsheets::MapSeries series) {
    sjtsk::Options options;
    options.Series = series;
    options.GeoJson = true;
    return options;
}

struct LonLatPoint {
    long double Lon, Lat;
};

// One feature of the collection: its name, on_grid and the ring as written.
struct Feature {
    std::string Name;
    bool OnGrid;
    std::vector<LonLatPoint> Ring;
};

long double NumberAt(const std::string& text, std::size_t& at) {
    long double value = 0.0L;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc()) << text.substr(at, 20);
    at = static_cast<std::size_t>(end - text.data());
    return value;
}

// The features of a collection that puts one feature on each line.
std::vector<Feature> FeaturesOf(const std::string& json) {
    EXPECT_TRUE(json.starts_with(sjtsk::GeoJsonOpening));
    EXPECT_TRUE(json.ends_with(sjtsk::GeoJsonClosing));
    std::vector<Feature> features;
    std::istringstream lines(json);
    std::string line;
    std::getline(lines, line); // the opening
    while (std::getline(lines, line) && line != "]}") {
        Feature feature;
        const std::size_t name = line.find("\"name\":\"") + 8;
        feature.Name = line.substr(name, line.find('"', name) - name);
        feature.OnGrid = line.find("\"on_grid\":true") != std::string::npos;
        std::size_t at = line.find("\"coordinates\":[[") + 16;
        while (line[at] == '[' || line[at] == ',') {
            at += line[at] == ',' ? 2 : 1; // ",[" or "["
            const long double lon = NumberAt(line, at);
            ++at; // ","
            const long double lat = NumberAt(line, at);
            ++at; // "]"
            feature.Ring.push_back({lon, lat});
        }
        EXPECT_EQ(line.substr(at), "]]}}" + std::string(line.ends_with(",") ? "," : ""));
        features.push_back(feature);
    }
    return features;
}

// The S-JTSK position of a ring point by the official route; nothing off the correction grid
// or the quasigeoid.
std::optional<PlanePoint> ToSjtsk(const LonLatPoint& p) {
    const geodesy::SjtskResult result = geodesy::Etrs89ToSjtsk(Grids(), {p.Lat, p.Lon, 45.0L});
    if (result.Outcome != geodesy::OfficialOutcome::Converted) {
        return std::nullopt;
    }
    return result.Point.Plane;
}

long double DistanceToSegment(const PlanePoint& p, const PlanePoint& a, const PlanePoint& b) {
    const long double dy = b.Y - a.Y, dx = b.X - a.X;
    long double t = ((p.Y - a.Y) * dy + (p.X - a.X) * dx) / (dy * dy + dx * dx);
    t = t < 0.0L ? 0.0L : (t > 1.0L ? 1.0L : t);
    return hypotl(p.Y - (a.Y + t * dy), p.X - (a.X + t * dx));
}

long double DistanceToOutline(const PlanePoint& p, const std::vector<PlanePoint>& outline) {
    long double nearest = INFINITY;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        nearest =
            fminl(nearest, DistanceToSegment(p, outline[i], outline[(i + 1) % outline.size()]));
    }
    return nearest;
}

// Twice the signed area in degrees squared, positive counter-clockwise (x east, y north).
long double SignedArea(const std::vector<LonLatPoint>& ring) {
    long double area = 0.0L;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        area += ring[i].Lon * ring[i + 1].Lat - ring[i + 1].Lon * ring[i].Lat;
    }
    return area;
}

struct RingCheck {
    long double Worst = 0.0L; // metres
    int Pieces = 0;           // pieces measured
};

// Closed, counter-clockwise, and every piece of the ring, read between its written vertices
// as a straight line in longitude and latitude, within 0.05 m of the sheet's straight S-JTSK
// edges. Only pieces on the correction grid are measured: across its edge the route without
// the correction meets the one with it only within half a metre, which on_grid reports.
RingCheck CheckRing(const Feature& feature) {
    SCOPED_TRACE(feature.Name);
    const std::optional<mapsheets::NamedSheet> sheet = mapsheets::FindSheetByName(feature.Name);
    EXPECT_TRUE(sheet.has_value());
    if (!sheet || feature.Ring.size() < 4) {
        ADD_FAILURE() << "no ring";
        return {};
    }
    const std::vector<LonLatPoint>& ring = feature.Ring;
    EXPECT_EQ(ring.front().Lon, ring.back().Lon);
    EXPECT_EQ(ring.front().Lat, ring.back().Lat);
    EXPECT_GT(SignedArea(ring), 0.0L);
    RingCheck check;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        std::vector<long double> distances;
        for (const long double t : {0.0L, 0.25L, 0.5L, 0.75L, 1.0L}) {
            const LonLatPoint p{ring[i].Lon + t * (ring[i + 1].Lon - ring[i].Lon),
                                ring[i].Lat + t * (ring[i + 1].Lat - ring[i].Lat)};
            if (const std::optional<PlanePoint> sjtsk = ToSjtsk(p)) {
                distances.push_back(DistanceToOutline(*sjtsk, sheet->Outline));
            }
        }
        if (distances.size() == 5) {
            ++check.Pieces;
            for (const long double d : distances) {
                check.Worst = fmaxl(check.Worst, d);
            }
        }
    }
    EXPECT_LE(check.Worst, 0.05L);
    return check;
}

// The 1:200 000 sheets have the longest edges (up to 95 km): the bound holds on them, and on
// every merged 1:10 000 sheet, whose outline has six vertices.
TEST(SheetGeoJson, RingsAreClosedCounterClockwiseAndStayOnTheStraightEdges) {
    const ExportRun zm200 = Export(SeriesOptions(mapsheets::Zm200));
    ASSERT_EQ(zm200.Status, sjtsk::ExitAllConverted) << zm200.Err;
    const std::vector<Feature> features = FeaturesOf(zm200.Out);
    EXPECT_EQ(features.size(), 20u);
    RingCheck all;
    for (const Feature& feature : features) {
        const RingCheck check = CheckRing(feature);
        all.Worst = fmaxl(all.Worst, check.Worst);
        all.Pieces += check.Pieces;
    }
    EXPECT_GT(all.Pieces, 5000);
    RecordProperty("zm200_pieces", all.Pieces);
    RecordProperty("zm200_worst_metres", std::to_string(all.Worst));

    sjtsk::Options merged;
    merged.GeoJson = true;
    for (const char* name : {"11-11-23 + 11-11-22", "02-22-25 + 03-11-21", "26-11-01 + 16-33-21"}) {
        merged.Sheet = name;
        const ExportRun run = Export(merged);
        ASSERT_EQ(run.Status, sjtsk::ExitAllConverted) << run.Err;
        const std::vector<Feature> one = FeaturesOf(run.Out);
        ASSERT_EQ(one.size(), 1u) << name;
        EXPECT_EQ(one[0].Name, name);
        CheckRing(one[0]);
    }
}

TEST(SheetGeoJson, BorderSheetSaysItReachesOffTheGrid) {
    sjtsk::Options options;
    options.GeoJson = true;
    for (const auto& [name, onGrid] : {std::pair{"12-24-17", true}, std::pair{"01", false}}) {
        options.Sheet = name;
        const ExportRun run = Export(options);
        ASSERT_EQ(run.Status, sjtsk::ExitAllConverted) << run.Err;
        const std::vector<Feature> features = FeaturesOf(run.Out);
        ASSERT_EQ(features.size(), 1u);
        EXPECT_EQ(features[0].OnGrid, onGrid) << name;
    }
}

TEST(SheetGeoJson, SeriesLeavesOutSheetsWhollyOutsideTheAcceptedArea) {
    const ExportRun smo5 = Export(SeriesOptions(mapsheets::Smo5));
    ASSERT_EQ(smo5.Status, sjtsk::ExitAllConverted) << smo5.Err;
    std::size_t written = 0;
    for (const char c : smo5.Out) {
        written += c == '\n' ? 1 : 0;
    }
    written -= 2; // the opening and the closing line
    EXPECT_GT(written, 15000u);
    EXPECT_LT(written, 20300u);
}

// Off the quasigeoid the outline takes the way back without it; where both work they agree
// within a few millimetres (1e-7 degrees is 7 to 11 mm).
TEST(SheetPoints, HorizontalWayBackMeetsTheOfficialOne) {
    for (const PlanePoint p : {PlanePoint{.X = 1043545.320L, .Y = 745226.712L},
                               PlanePoint{.X = 1120000.0L, .Y = 460000.0L},
                               PlanePoint{.X = 1010000.0L, .Y = 880000.0L}}) {
        const geodesy::Etrs89Result official = geodesy::SjtskToEtrs89(Grids(), {p, 0.0L});
        const geodesy::Etrs89Result horizontal = geodesy::SjtskToEtrs89Horizontal(Grids(), p);
        ASSERT_EQ(official.Outcome, geodesy::OfficialOutcome::Converted);
        ASSERT_EQ(horizontal.Outcome, geodesy::OfficialOutcome::Converted);
        EXPECT_NEAR(horizontal.Point.Latitude, official.Point.Latitude, 1e-7L);
        EXPECT_NEAR(horizontal.Point.Longitude, official.Point.Longitude, 1e-7L);
    }
}

TEST(SheetCsv, UnknownNameIsAnErrorWithStatusOne) {
    sjtsk::Options options;
    options.Sheet = "12-24-99";
    const ExportRun run = Export(options);
    EXPECT_EQ(run.Status, sjtsk::ExitSomeFailed);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "sjtsk: no map sheet is named '12-24-99'\n");
}

TEST(SheetCsv, CornersOffTheCorrectionGridAreMarked) {
    const std::optional<mapsheets::NamedSheet> sheet = mapsheets::FindSheetByName("01");
    ASSERT_TRUE(sheet.has_value());
    const std::string csv = sjtsk::SheetCsv(*sheet, Grids());
    EXPECT_TRUE(csv.starts_with(sjtsk::SheetCsvHeader));
    EXPECT_NE(csv.find("01,NW,"), std::string::npos);
    EXPECT_NE(csv.find(",0\n"), std::string::npos) << csv;
}

} // namespace
