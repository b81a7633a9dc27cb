// sjtsk --sheets SERIES --within FILE | --bbox W,S,E,N: the GeoJSON and box areas, what is
// refused with which message, and the rows and features written.
#include "cli/area_geojson.h"
#include "cli/sheet_export.h"
#include "geodesy/official/official_grids.h"
#include "mapsheets/sheet_by_name.h"
#include "test_grids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using batch::testing::Grids;

// What one export left behind: its return status, the text written to the sink and the text
// written to the error stream, kept apart so that a refusal can be checked for writing no output.
struct AreaRun {
    int Status;
    std::string Out;
    std::string Err;
};

// An area file of the test's own in the temporary folder, removed at the end.
class AreaFile {
public:
    // The running counter gives each file made in this process its own name, so several can exist
    // side by side.
    explicit AreaFile(const std::string& text)
        : path_(std::filesystem::temp_directory_path() /
                ("sjtsk-area-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + std::to_string(counter_++) + ".geojson")) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement, and
        // the file is complete before an export opens it. Binary mode keeps the bytes as given.
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~AreaFile() { std::filesystem::remove(path_); }
    std::string Name() const { return path_.string(); }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

// Runs ExportSheets in memory with the shared test grids. The output stream is declared before the
// sink that writes to it, so it outlives the sink.
AreaRun Export(const cli::Options& options) {
    std::ostringstream out, err;
    batch::StreamSink sink(out);
    const int status = cli::ExportSheets(options, Grids(), sink, err);
    return {status, out.str(), err.str()};
}

// Sets the series only. The caller must still set Within or Box before the export, as that is
// where the area comes from.
cli::Options AreaOptions(std::vector<cli::IndexSeries> series) {
    cli::Options options;
    options.Series = std::move(series);
    return options;
}

// Writes the text to a temporary file and exports the sheets in it, of smo5 unless other series
// are given.
AreaRun Within(const std::string& geojson, std::vector<cli::IndexSeries> series = {mapsheets::Smo5},
           bool asGeoJson = false) {
    // Options hold only the file's name, so this object must live until Export has returned; its
    // destructor deletes the file.
    const AreaFile file(geojson);
    cli::Options options = AreaOptions(std::move(series));
    options.Within = file.Name();
    options.GeoJson = asGeoJson;
    return Export(options);
}

// A polygon of ETRS89 positions [lon, lat, ...] in a FeatureCollection.
const std::string PrahaBox = R"({"type":"Polygon","coordinates":[[[14.40,50.05],[14.45,50.05],
    [14.45,50.08],[14.40,50.08],[14.40,50.05]]]})";

TEST(SheetsInArea, BoxAndTheSameBoxAsGeoJsonGiveTheSameRows) {
    cli::Options options = AreaOptions({mapsheets::Smo5, mapsheets::Zm10});
    options.Box = "14.40,50.05,14.45,50.08";
    const AreaRun box = Export(options);
    // PrahaBox has the corners of the box above, so both ways of giving the area must agree byte
    // for byte.
    const AreaRun file = Within(PrahaBox, {mapsheets::Smo5, mapsheets::Zm10});
    EXPECT_EQ(box.Status, 0) << box.Err;
    EXPECT_EQ(box.Out, file.Out);
    EXPECT_TRUE(box.Out.starts_with(cli::AreaCsvHeader));
    // The leading line break ties the match to the start of a row, and the closing comma keeps a
    // longer sheet name from matching.
    EXPECT_NE(box.Out.find("\nsmo5,PRAHA 7-2,"), std::string::npos) << box.Out;
    EXPECT_NE(box.Out.find("\nzm10,12-24-"), std::string::npos) << box.Out;
}

// sjtsk's own outline of a sheet, as --sheet NAME --geojson writes it in ETRS89, comes back as
// that sheet alone, whole, and none of the eight around it.
TEST(SheetsInArea, TheIndexOwnOutlineGivesItsSheetAlone) {
    for (const std::string name : {"PRAHA 3-7", "12-24-17", "0510-D-11"}) {
        // The sheet is dereferenced below, so a name that is not found has to end the test here.
        const auto sheet = cli::FindIndexSheet(name);
        ASSERT_TRUE(sheet);
        const cli::SheetFeature feature =
            cli::SheetFeatureJson(*sheet, Grids(), cli::AreaLimit::Anywhere);
        // Each name stands for one series, and any name not listed here falls to ztm10. A sheet of
        // another series added to the loop needs its own branch.
        const std::string series = name == "PRAHA 3-7" ? "smo5" : (name == "12-24-17" ? "zm10" : "ztm10");
        const AreaRun run = Within(std::string(cli::GeoJsonOpening) + feature.Json +
                                   std::string(cli::GeoJsonClosing),
                               {*cli::SeriesOfCode(series)});
        EXPECT_EQ(run.Status, 0) << run.Err;
        // The whole output is compared, so a neighbour let in by a sliver along an edge would add
        // a row and fail. Both shares are 1 because sheet and area coincide.
        EXPECT_EQ(run.Out, std::string(cli::AreaCsvHeader) + series + "," + name +
                               ",1.000000,1.000000\n")
            << name;
    }
}

TEST(SheetsInArea, SjtskAreaByCrsOrOption) {
    // PRAHA 3-7 and 4-7 in EPSG:5514 (-Y, -X), and the same positive with --area-system.
    const std::string negative =
        R"({"type":"Feature","geometry":{"type":"Polygon","coordinates":[[[-737500,-1056000],)"
        R"([-732500,-1056000],[-732500,-1054000],[-737500,-1054000],[-737500,-1056000]]]}})";
    // The crs stands on the collection, while the feature inside has none, so it has to apply to
    // the features below it.
    const std::string crs =
        R"({"type":"FeatureCollection","crs":{"type":"name","properties":{"name":)"
        R"("urn:ogc:def:crs:EPSG::5514"}},"features":[)" + negative + "]}";
    // The area is 5000 m by 2000 m and each sheet 2500 m by 2000 m. Each sheet lies wholly inside,
    // share 1, and holds half of the area, share 0.5.
    const std::string expected = std::string(cli::AreaCsvHeader) +
                                 "smo5,PRAHA 3-7,1.000000,0.500000\n"
                                 "smo5,PRAHA 4-7,1.000000,0.500000\n";
    EXPECT_EQ(Within(crs).Out, expected);
    const AreaFile file(negative);
    cli::Options options = AreaOptions({mapsheets::Smo5});
    options.Within = file.Name();
    // The bare feature names no crs, so the option supplies the system. Its coordinates are still
    // the negative ones.
    options.AreaSystem = mapsheets::AreaSystem::Sjtsk;
    EXPECT_EQ(Export(options).Out, expected);
    // Clears the file so that the box alone gives the area of the last export.
    options.Within.reset();
    // The same rectangle in positive Y, X: the smaller Y and X first, then the larger ones.
    options.Box = "732500,1054000,737500,1056000";
    EXPECT_EQ(Export(options).Out, expected);
}

TEST(SheetsInArea, GeoJsonFeaturesCarryTheShares) {
    cli::Options options = AreaOptions({mapsheets::Smo5});
    // A square of 1000 m by 1000 m inside PRAHA 3-7, which measures 2500 m by 2000 m: 1 of 5
    // square kilometres gives 0.2 of the sheet, and the whole area lies in it.
    options.Box = "733000,1054500,734000,1055500";
    options.AreaSystem = mapsheets::AreaSystem::Sjtsk;
    options.GeoJson = true;
    const AreaRun run = Export(options);
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Out.starts_with(cli::GeoJsonOpening));
    EXPECT_NE(run.Out.find(R"("name":"PRAHA 3-7","series":"smo5")"), std::string::npos);
    // The closing brace in the pattern also checks that the two shares come last in their object.
    EXPECT_NE(run.Out.find(R"("sheet_in_area":0.200000,"area_in_sheet":1.000000})"),
              std::string::npos)
        << run.Out;
}

// Every refusal: status 1, nothing written, a message that names what is wrong.
TEST(SheetsInArea, RefusedAreasSayWhy) {
    // Messages count features, positions, polygons and holes from 1: the "x" in the second
    // position is reported as position 2. The three-position ring is closed, so it is refused for
    // its length alone.
    const struct {
        std::string GeoJson;
        std::string Message;
    } cases[] = {
        {"{\"type\":", "is no area: it is not JSON: parse error"},
        {"[1,2]", "is no area: it holds no GeoJSON object"},
        {R"({"type":"FeatureCollection","features":[]})", "is no area: it holds no polygon"},
        {R"({"type":"Point","coordinates":[14.4,50.0]})",
         "is no area: it holds no Polygon, MultiPolygon, Feature or FeatureCollection"},
        {R"({"type":"FeatureCollection","features":[{"type":"Feature","geometry":null}]})",
         "is no area: feature 1 has no geometry"},
        {R"({"type":"FeatureCollection","features":[{"type":"Feature","geometry":)"
         R"({"type":"LineString","coordinates":[[14.4,50.0],[14.5,50.0]]}}]})",
         "is no area: feature 1 is no Polygon or MultiPolygon (a LineString)"},
        {R"({"type":"Polygon","coordinates":[[[14.4,50.0],[14.5,50.0],[14.5,50.1],[14.4,50.1]]]})",
         "is no area: the outline of the polygon is not closed"},
        {R"({"type":"Polygon","coordinates":[[[14.4,50.0],[14.5,50.0],[14.4,50.0]]]})",
         "is no area: the outline of the polygon is not a list of at least four positions"},
        {R"({"type":"Polygon","coordinates":[[[14.4,50.0],["x",50.0],[14.5,50.1],[14.4,50.0]]]})",
         "is no area: position 2 of the outline of the polygon is not a pair of numbers"},
        {R"({"type":"Polygon","coordinates":[[[14.4,50.0],[14.5,50.1],[14.5,50.0],[14.4,50.05],[14.4,50.0]]]})",
         "is no area: the outline of the polygon crosses or touches itself near"},
        {R"({"type":"MultiPolygon","coordinates":[[[[14.4,50.0],[14.5,50.0],[14.5,50.1],[14.4,50.1],[14.4,50.0]]],)"
         R"([[[14.45,50.05],[14.6,50.05],[14.6,50.2],[14.45,50.2],[14.45,50.05]]]]})",
         "is no area: polygon 1 and polygon 2 overlap near"},
        {R"({"type":"Polygon","coordinates":[[[14.4,50.0],[14.5,50.0],[14.5,50.1],[14.4,50.1],[14.4,50.0]],)"
         R"([[14.6,50.0],[14.7,50.0],[14.7,50.1],[14.6,50.0]]]})",
         "is no area: hole 1 of the polygon lies outside its outline"},
        {R"({"type":"Polygon","coordinates":[[[24.4,50.0],[24.5,50.0],[24.5,50.1],[24.4,50.0]]]})",
         "the polygon reaches outside the sheet index (12-19 E, 48.5-51.2 N) near 24.4000000 E"},
        {R"({"type":"Polygon","crs":{"type":"name","properties":{"name":"EPSG:3857"}},)"
         R"("coordinates":[[[1,1],[2,1],[2,2],[1,1]]]})",
         "is no area: its crs 'EPSG:3857' is none of"},
        {R"({"type":"Polygon","crs":{"type":"name","properties":{"name":"EPSG:5514"}},)"
         R"("coordinates":[[[-1,1],[2,1],[2,2],[-1,1]]]})",
         "is no area: position 1 of the outline of the polygon is no S-JTSK point"},
        // In Hungary, within the index's box but on no SMO-5 sheet.
        {R"({"type":"Polygon","coordinates":[[[18.9,48.6],[18.95,48.6],[18.95,48.65],[18.9,48.6]]]})",
         "no sheet of smo5 shares more than an edge or a corner with the area"},
    };
    for (const auto& c : cases) {
        const AreaRun run = Within(c.GeoJson);
        EXPECT_EQ(run.Status, 1) << c.GeoJson;
        // Not even the CSV header may be written before the area is accepted.
        EXPECT_EQ(run.Out, "") << c.GeoJson;
        // Only a part of the message is matched, which leaves the parser's details and the
        // coordinates after "near" open.
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
        EXPECT_TRUE(run.Err.starts_with("sjtsk: ")) << run.Err;
    }
}

TEST(SheetsInArea, MissingFileAndBadBoxSayWhy) {
    cli::Options options = AreaOptions({mapsheets::Smo5});
    options.Within = "/nonexistent/area.geojson";
    AreaRun run = Export(options);
    EXPECT_EQ(run.Status, 1);
    // The line is compared whole, including the system's own text for a missing file.
    EXPECT_EQ(run.Err, "sjtsk: cannot open '/nonexistent/area.geojson': No such file or directory\n");
    options.Within.reset();
    // In turn: three numbers, a west edge lying east of the east edge, no numbers, and five
    // numbers.
    for (const std::string box : {"14.4,50.0,14.5", "14.5,50.0,14.4,50.1", "a,b,c,d", "1,2,3,4,5"}) {
        options.Box = box;
        run = Export(options);
        EXPECT_EQ(run.Status, 1) << box;
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find("--bbox takes W,S,E,N"), std::string::npos) << run.Err;
    }
}

} // namespace
