// The sheet index as data: one sheet's corners as CSV, sheets as GeoJSON polygons.
#include "cli/sheet_export.h"
#include "elementary/hypot.h"
#include "elementary/trigonometric.h"
#include "geodesy/official/official_grids.h"
#include "geodesy/official/official_route.h"
#include "mapsheets/merged_sheet_pairs.h"
#include "mapsheets/sheet_by_name.h"
#include "mapsheets/sheet_points.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <random>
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

ExportRun Export(const cli::Options& options) {
    std::ostringstream out, err;
    batch::StreamSink sink(out);
    const int status = cli::ExportSheets(options, Grids(), sink, err);
    return {status, out.str(), err.str()};
}

cli::Options SeriesOptions(const cli::IndexSeries& series) {
    cli::Options options;
    options.Series = {series};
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
    EXPECT_TRUE(json.starts_with(cli::GeoJsonOpening));
    EXPECT_TRUE(json.ends_with(cli::GeoJsonClosing));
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
    return elementary::Hypot(p.Y - (a.Y + t * dy), p.X - (a.X + t * dx));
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
    ASSERT_EQ(zm200.Status, batch::ExitAllConverted) << zm200.Err;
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

    cli::Options merged;
    merged.GeoJson = true;
    for (const char* name : {"11-11-23 + 11-11-22", "02-22-25 + 03-11-21", "26-11-01 + 16-33-21"}) {
        merged.Sheet = name;
        const ExportRun run = Export(merged);
        ASSERT_EQ(run.Status, batch::ExitAllConverted) << run.Err;
        const std::vector<Feature> one = FeaturesOf(run.Out);
        ASSERT_EQ(one.size(), 1u) << name;
        EXPECT_EQ(one[0].Name, name);
        CheckRing(one[0]);
    }
}

TEST(SheetGeoJson, BorderSheetSaysItReachesOffTheGrid) {
    cli::Options options;
    options.GeoJson = true;
    // FUKOV 0-0 lies north of 51.2 degrees, outside the area that limits a whole series.
    for (const auto& [name, onGrid] :
         {std::pair{"12-24-17", true}, std::pair{"01", false}, std::pair{"FUKOV 0-0", false}}) {
        options.Sheet = name;
        const ExportRun run = Export(options);
        ASSERT_EQ(run.Status, batch::ExitAllConverted) << run.Err;
        const std::vector<Feature> features = FeaturesOf(run.Out);
        ASSERT_EQ(features.size(), 1u);
        EXPECT_EQ(features[0].OnGrid, onGrid) << name;
    }
}

// Metres east and north of `origin` on a sphere of the Earth's size: plenty to tell a point a
// few metres from an edge.
PlanePoint LocalMetres(const LonLatPoint& p, const LonLatPoint& origin) {
    constexpr long double metresPerDegree = 111195.0L;
    return {.X = (p.Lat - origin.Lat) * metresPerDegree,
            .Y = (p.Lon - origin.Lon) * metresPerDegree *
                 elementary::Cos(origin.Lat * 0.0174532925199433L)};
}

struct RingBox {
    long double West, East, South, North;
};

RingBox BoxOf(const std::vector<LonLatPoint>& ring) {
    RingBox box{ring[0].Lon, ring[0].Lon, ring[0].Lat, ring[0].Lat};
    for (const LonLatPoint& p : ring) {
        box = {fminl(box.West, p.Lon), fmaxl(box.East, p.Lon), fminl(box.South, p.Lat),
               fmaxl(box.North, p.Lat)};
    }
    return box;
}

// In a merged 1:10 000 sheet's frames the collection once held two features: the merged
// sheet, spanning both frames, and its partner alone. Now each merged sheet is one feature and
// its two sheets are not written on their own, and a point away from the edges lies in one
// feature: random points over the country and in every merged sheet, each tested against
// every ring by the crossing count.
TEST(SheetGeoJson, AwayFromTheEdgesEachPointLiesInOneFeature) {
    const ExportRun zm10 = Export(SeriesOptions(mapsheets::Zm10));
    ASSERT_EQ(zm10.Status, batch::ExitAllConverted) << zm10.Err;
    const std::vector<Feature> features = FeaturesOf(zm10.Out);
    std::vector<RingBox> boxes;
    std::map<std::string, int> written;
    for (const Feature& feature : features) {
        boxes.push_back(BoxOf(feature.Ring));
        ++written[feature.Name];
    }
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<long double> unit(0.0L, 1.0L);
    std::vector<LonLatPoint> points;
    for (int k = 0; k < 400; ++k) {
        points.push_back({12.3L + 6.4L * unit(random), 48.6L + 2.4L * unit(random)});
    }
    for (const mapsheets::MergedSheetPair& pair : mapsheets::MergedSheetPairs) {
        const std::string name = std::string(pair.MergedInto) + " + " + std::string(pair.Sheet);
        SCOPED_TRACE(name);
        EXPECT_EQ(written[name], 1);
        EXPECT_EQ(written.count(std::string(pair.Sheet)), 0u);
        if (pair.Sheet != "15-42-11") { // 15-42-15 lies apart from it and keeps its own
            EXPECT_EQ(written.count(std::string(pair.MergedInto)), 0u);
        }
        for (std::size_t k = 0; k < features.size(); ++k) {
            if (features[k].Name != name) {
                continue;
            }
            for (int n = 0; n < 40; ++n) {
                const RingBox& box = boxes[k];
                points.push_back({box.West + (box.East - box.West) * unit(random),
                                  box.South + (box.North - box.South) * unit(random)});
            }
        }
    }
    constexpr long double edgeMargin = 5.0L; // metres: the search's tolerance and then some
    int away = 0;
    for (const LonLatPoint& p : points) {
        std::vector<std::string> holding;
        bool nearAnEdge = false;
        for (std::size_t k = 0; k < features.size(); ++k) {
            const RingBox& box = boxes[k];
            if (p.Lon < box.West - 1e-3L || p.Lon > box.East + 1e-3L || p.Lat < box.South - 1e-3L ||
                p.Lat > box.North + 1e-3L) {
                continue;
            }
            std::vector<PlanePoint> ring;
            for (const LonLatPoint& q : features[k].Ring) {
                ring.push_back(LocalMetres(q, p));
            }
            const PlanePoint origin{.X = 0.0L, .Y = 0.0L};
            nearAnEdge = nearAnEdge || DistanceToOutline(origin, ring) <= edgeMargin;
            bool inside = false;
            for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
                const PlanePoint& a = ring[i];
                const PlanePoint& b = ring[i + 1];
                if ((a.X > 0.0L) != (b.X > 0.0L) &&
                    0.0L < a.Y + (0.0L - a.X) * (b.Y - a.Y) / (b.X - a.X)) {
                    inside = !inside;
                }
            }
            if (inside) {
                holding.push_back(features[k].Name);
            }
        }
        if (nearAnEdge || holding.empty()) {
            continue;
        }
        ++away;
        EXPECT_EQ(holding.size(), 1u)
            << p.Lon << " " << p.Lat << ": " << ::testing::PrintToString(holding);
    }
    EXPECT_GT(away, 1000);
}

TEST(SheetGeoJson, SeriesLeavesOutSheetsWhollyOutsideTheAcceptedArea) {
    const ExportRun smo5 = Export(SeriesOptions(mapsheets::Smo5));
    ASSERT_EQ(smo5.Status, batch::ExitAllConverted) << smo5.Err;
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
    cli::Options options;
    options.Sheet = "12-24-99";
    const ExportRun run = Export(options);
    EXPECT_EQ(run.Status, batch::ExitSomeFailed);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "sjtsk: no map sheet is named '12-24-99'\n");
}

TEST(SheetCsv, CornersOffTheCorrectionGridAreMarked) {
    const std::optional<mapsheets::NamedSheet> sheet = mapsheets::FindSheetByName("01");
    ASSERT_TRUE(sheet.has_value());
    const std::string csv = cli::SheetCsv(*sheet, Grids());
    EXPECT_TRUE(csv.starts_with(cli::SheetCsvHeader));
    EXPECT_NE(csv.find("01,NW,"), std::string::npos);
    // ON_GRID is the only field that can read 0 alone; TM33_E and TM33_N follow it.
    EXPECT_NE(csv.find(",0,"), std::string::npos) << csv;
}

// The current series as GeoJSON: the sheets that reach into the area, each ring closed and
// counter-clockwise, with the properties of its kind: the scale for every sheet but a tile, the
// corners in the sheet's own system, on_grid for the sheets drawn in S-JTSK. ZTM 250 in ETRS89
// is worked out by hand: four rows of a degree from 48 to 52 degrees north, and the columns
// 12-14, 14-16 and 16-18 degrees east of NM-33 and 18-20 of NM-34.
TEST(SheetGeoJson, CurrentSeriesWithThePropertiesOfTheirKind) {
    const struct {
        cli::IndexSeries Series;
        std::size_t Features;
        const char* Corner; // the first corner property
        bool Scale, OnGrid;
    } cases[] = {
        {cli::ZtmSjtskSeries{mapsheets::ZtmLevel::Ztm100}, 80, "\"sw_y\":", true, true},
        {cli::ZtmSjtskSeries{mapsheets::ZtmLevel::Ztm50}, 308, "\"sw_y\":", true, true},
        {cli::ZtmEtrs89Series{mapsheets::ZtmLevel::Ztm250}, 16, "\"sw_lon\":", true, false},
        {cli::ZtmEtrs89Series{mapsheets::ZtmLevel::Ztm100}, 99, "\"sw_lon\":", true, false},
        {cli::ZtmEtrs89Series{mapsheets::ZtmLevel::Ztm10}, 8505, "\"sw_lon\":", true, false},
        {cli::Tm33Tiles{}, 38223, "\"sw_e\":", false, false},
    };
    for (const auto& c : cases) {
        const std::string code(cli::SeriesCode(c.Series));
        SCOPED_TRACE(code);
        const ExportRun run = Export(SeriesOptions(c.Series));
        ASSERT_EQ(run.Status, batch::ExitAllConverted) << run.Err;
        const std::vector<Feature> features = FeaturesOf(run.Out);
        EXPECT_EQ(features.size(), c.Features);
        for (const Feature& feature : features) {
            ASSERT_GE(feature.Ring.size(), 5u) << feature.Name;
            ASSERT_EQ(feature.Ring.front().Lon, feature.Ring.back().Lon) << feature.Name;
            ASSERT_EQ(feature.Ring.front().Lat, feature.Ring.back().Lat) << feature.Name;
            ASSERT_GT(SignedArea(feature.Ring), 0.0L) << feature.Name;
        }
        std::istringstream lines(run.Out);
        std::string line;
        std::getline(lines, line); // the opening
        std::getline(lines, line); // the first feature
        EXPECT_NE(line.find(",\"series\":\"" + code + "\","), std::string::npos) << line;
        EXPECT_EQ(line.find("\"scale\":") != std::string::npos, c.Scale) << line;
        EXPECT_NE(line.find(c.Corner), std::string::npos) << line;
        EXPECT_EQ(line.find("\"on_grid\":") != std::string::npos, c.OnGrid) << line;
    }
}

// Codes of the current series in any case and with blanks at the ends; the ZM names as before.
TEST(SheetCsv, FindsEveryKindOfSheet) {
    const struct {
        const char* Name;
        std::size_t Kind;  // the IndexSheet alternative
        const char* Sheet; // the SHEET column
    } cases[] = {
        {"12-24-17", 0, "12-24-17"},
        {" praha 3-7", 0, "PRAHA 3-7"},
        {"0510-d-11", 1, "0510-D-11"},
        {"0104-B-c ", 1, "0104-B-c"},
        {"\tnm-34-07-1-d-15", 2, "NM-34-07-1-D-15"},
        {"NM-33-11-4-A-d", 2, "NM-33-11-4-A-d"},
        {"760_5516", 3, "760_5516"},
    };
    for (const auto& c : cases) {
        const std::optional<cli::IndexSheet> sheet = cli::FindIndexSheet(c.Name);
        ASSERT_TRUE(sheet.has_value()) << c.Name;
        EXPECT_EQ(sheet->index(), c.Kind) << c.Name;
        const std::string csv = cli::SheetCsv(*sheet, Grids());
        EXPECT_NE(csv.find(std::string("\n") + c.Sheet + ",SW,"), std::string::npos) << csv;
    }
}

TEST(SheetCsv, CodesOutsideTheLayoutsAreUnknownSheets) {
    for (const char* code : {"0911", "0510-E", "0510-D-26", "NM-35-01", "745_5534", "0510 -D",
                             "NM-33-13", "0510-D-11-5", "760_5516_2"}) {
        cli::Options options;
        options.Sheet = code;
        const ExportRun run = Export(options);
        EXPECT_EQ(run.Status, batch::ExitSomeFailed) << code;
        EXPECT_EQ(run.Out, "") << code;
        EXPECT_EQ(run.Err, "sjtsk: no map sheet is named '" + std::string(code) + "'\n");
    }
}

// The corners of an ETRS89 sheet or a tile are exact in their own system, and S-JTSK comes from
// them by the official route at Bpv 0 m, which the way back of a ZTM/S-JTSK sheet's corners
// inverts: an ETRS89 corner of one is an exact corner of the other. Corners beyond the grids
// (NM-33-02 reaches 52 degrees north) come without the correction and say so.
TEST(SheetCsv, CornersInTheirOwnSystemAndTheOthersByTheOfficialRoute) {
    const std::string ztm10 = cli::SheetCsv(*cli::FindIndexSheet("NM-34-07-1-D-15"), Grids());
    EXPECT_NE(ztm10.find("\nNM-34-07-1-D-15,SW,448771.245,1114799.671,18.600000000,49.733333333,1,"
                         "759397.740,5515204.160\n"),
              std::string::npos)
        << ztm10;
    const std::string tile = cli::SheetCsv(*cli::FindIndexSheet("744_5534"), Grids());
    EXPECT_NE(tile.find(",1,746000.000,5536000.000\n"), std::string::npos) << tile;

    const mapsheets::ZtmSjtskSheet sheet = *mapsheets::ParseZtmSjtskCode("0510-D-11");
    const mapsheets::SjtskRectangle f = mapsheets::ZtmSjtskFrame(sheet);
    for (const PlanePoint corner :
         {PlanePoint{.X = f.SouthX, .Y = f.WestY}, PlanePoint{.X = f.NorthX, .Y = f.EastY}}) {
        const mapsheets::LonLat back = mapsheets::SheetPointToEtrs89(Grids(), corner);
        const mapsheets::SheetPlane again = mapsheets::SheetPointToSjtsk(
            Grids(), {.Latitude = back.Latitude, .Longitude = back.Longitude});
        EXPECT_TRUE(back.OnGrid && again.OnGrid);
        EXPECT_NEAR(again.Plane.Y, corner.Y, 1e-6L);
        EXPECT_NEAR(again.Plane.X, corner.X, 1e-6L);
    }

    const std::string ztm250 = cli::SheetCsv(*cli::FindIndexSheet("NM-33-02"), Grids());
    EXPECT_NE(ztm250.find("\nNM-33-02,NW,"), std::string::npos);
    EXPECT_NE(ztm250.find(",14.000000000,52.000000000,0,"), std::string::npos) << ztm250;
}

} // namespace
