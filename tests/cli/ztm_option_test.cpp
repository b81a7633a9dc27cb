// sjtsk --ztm through the batch: the ETRS89 position its columns come from, a row whose way back
// runs off the grid, the same bytes on every thread count, and the frames --sheet gives holding
// the points that --ztm places on their sheets.
#include "batch/batch.h"
#include "cli/options.h"
#include "cli/sheet_export.h"
#include "geodesy/official/tm33.h"
#include "test_grids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using batch::testing::Grids;
using trmap::InputSystem;

struct ZtmRun {
    int Status;
    std::string Out;
    std::string Err;
};

ZtmRun Convert(const std::string& input, const cli::Options& options) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = batch::ConvertStream(in, out, err, options, &Grids());
    return {status, out.str(), err.str()};
}

cli::Options ZtmOptions(InputSystem system) {
    cli::Options options;
    options.System = system;
    options.Ztm = true;
    options.Jobs = 1;
    return options;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (std::size_t end = text.find(separator);; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + separator.size());
    }
}

// The rows of a run, each a map from the header's column names to the fields.
std::vector<std::map<std::string, std::string>> Rows(const std::string& out) {
    std::vector<std::string> lines = Split(out, "\n");
    EXPECT_EQ(lines.back(), "");
    lines.pop_back();
    const std::vector<std::string> names = Split(lines.front(), ", ");
    std::vector<std::map<std::string, std::string>> rows;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::vector<std::string> fields = Split(lines[k], ",");
        EXPECT_EQ(fields.size(), names.size()) << lines[k];
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < names.size() && i < fields.size(); ++i) {
            row[names[i]] = fields[i];
        }
        rows.push_back(row);
    }
    return rows;
}

long double Number(const std::string& text) {
    long double value = NAN;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << '"' << text << '"';
    return value;
}

// ETRS89 input decides its sheets and TM33 by the position typed: exactly on 50 deg N, 15 deg E
// it lies on the sheets whose south-west corner that is, on the central meridian of TM33.
TEST(ZtmOption, Etrs89InputIsTakenAsTyped) {
    for (const bool etrs89Columns : {false, true}) {
        cli::Options options = ZtmOptions(InputSystem::Etrs89);
        options.Etrs89 = etrs89Columns;
        const ZtmRun run = Convert("15 50 100\n", options);
        ASSERT_EQ(run.Status, batch::ExitAllConverted) << run.Err;
        EXPECT_TRUE(run.Out.ends_with(",NM-33-05,NM-33-05-8,NM-33-05-8-D,NM-33-05-8-D-c,"
                                      "NM-33-05-8-D-21,NM-33-05-8-D-21-3,500000.000,"
                                      "5538630.703,500_5538\n"))
            << run.Out;
    }
}

// Other input takes the way back of --etrs89, with the Baltic height where it is known: 2 km up
// moves the ETRS89 position by some 2 cm, and TM33 follows the ETRS89 columns to their last
// printed digit, with or without them on the row.
TEST(ZtmOption, OtherInputTakesTheWayBackOfTheEtrs89Columns) {
    const std::string input = "703011.9 1058147.295 2000\n703011.9 1058147.295 0\n";
    cli::Options options = ZtmOptions(InputSystem::PlaneYx);
    const ZtmRun alone = Convert(input, options);
    options.Etrs89 = true;
    const ZtmRun both = Convert(input, options);
    const auto aloneRows = Rows(alone.Out);
    const auto bothRows = Rows(both.Out);
    ASSERT_EQ(aloneRows.size(), 2u);
    ASSERT_EQ(bothRows.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        for (const auto& [name, field] : aloneRows[k]) {
            EXPECT_EQ(bothRows[k].at(name), field) << name;
        }
        const geodesy::Etrs89Position position{.Latitude = Number(bothRows[k].at("ETRS89_LAT")),
                                               .Longitude = Number(bothRows[k].at("ETRS89_LON"))};
        const geodesy::Tm33Point tm33 = geodesy::Etrs89ToTm33(position);
        EXPECT_NEAR(Number(bothRows[k].at("TM33_E")), tm33.E, 0.0006L);
        EXPECT_NEAR(Number(bothRows[k].at("TM33_N")), tm33.N, 0.0006L);
    }
    EXPECT_GT(fabsl(Number(bothRows[0].at("TM33_N")) - Number(bothRows[1].at("TM33_N"))), 0.01L);
}

// Off the correction grid the line fails with --etrs89; --ztm alone converts it as the window
// shows it typed: its ZTM/S-JTSK sheets, its ZTM/ETRS89 and TM33 columns empty.
TEST(ZtmOption, OffTheGridOnlyTheSjtskSheets) {
    const std::string input = "13.46 48.57\n"; // Passau: on ZM sheets, off the grid
    cli::Options options;
    options.Jobs = 1;
    EXPECT_EQ(Convert(input, options).Status, batch::ExitAllConverted);
    options.Etrs89 = true;
    const ZtmRun etrs89 = Convert(input, options);
    EXPECT_EQ(etrs89.Status, batch::ExitSomeFailed);
    EXPECT_EQ(etrs89.Err, "line 1: Hodnoty mimo povolený rozsah\n");
    options.Etrs89 = false;
    options.Ztm = true;
    const ZtmRun ztm = Convert(input, options);
    EXPECT_EQ(ztm.Status, batch::ExitAllConverted);
    EXPECT_EQ(ztm.Err, "");
    const auto rows = Rows(ztm.Out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].at("ZTM5").empty());
    EXPECT_FALSE(rows[0].at("ZTM5_Z").empty());
    for (const char* empty : {"ZTM250_ETRS89", "ZTM5_ETRS89", "TM33_E", "TM33_N", "TM33_TILE"}) {
        EXPECT_EQ(rows[0].at(empty), "") << empty;
    }
}

// A few hundred points of every kind (converted, off the grid, on no sheet, wrong) spread over
// the threads: every thread count writes the bytes of one.
TEST(ZtmOption, EveryThreadCountWritesTheBytesOfOne) {
    std::string input;
    std::mt19937_64 random(15);
    std::uniform_real_distribution<double> lon(11.9, 19.1), lat(48.4, 51.3);
    for (int k = 0; k < 500; ++k) {
        input += std::to_string(lon(random)) + (k % 37 == 0 ? " x\n" : " ") +
                 std::to_string(lat(random)) + " 250\n";
    }
    cli::Options options = ZtmOptions(InputSystem::Wgs84);
    options.Full = true;
    options.Etrs89 = true;
    const ZtmRun one = Convert(input, options);
    ASSERT_NE(one.Err, "");
    ASSERT_GT(Rows(one.Out).size(), 100u);
    for (const int jobs : {2, 3, 8}) {
        options.Jobs = jobs;
        const ZtmRun many = Convert(input, options);
        EXPECT_EQ(many.Status, one.Status) << jobs;
        EXPECT_EQ(many.Out, one.Out) << jobs;
        EXPECT_EQ(many.Err, one.Err) << jobs;
    }
}

// The ranges of a sheet's corners in the CSV of --sheet CODE, by column.
struct CornerRange {
    long double Low = INFINITY, High = -INFINITY;
};
std::map<std::string, CornerRange> CornerRanges(const std::string& code) {
    const std::optional<cli::IndexSheet> sheet = cli::FindIndexSheet(code);
    EXPECT_TRUE(sheet.has_value()) << code;
    std::map<std::string, CornerRange> ranges;
    if (!sheet) {
        return ranges;
    }
    std::vector<std::string> lines = Split(cli::SheetCsv(*sheet, Grids()), "\n");
    const std::vector<std::string> names = Split(lines.front(), ",");
    for (std::size_t k = 1; k + 1 < lines.size(); ++k) {
        const std::vector<std::string> fields = Split(lines[k], ",");
        for (const char* name :
             {"YJTSK", "XJTSK", "ETRS89_LON", "ETRS89_LAT", "TM33_E", "TM33_N"}) {
            const auto column = std::find(names.begin(), names.end(), name) - names.begin();
            const long double value = Number(fields[static_cast<std::size_t>(column)]);
            CornerRange& range = ranges[name];
            range.Low = fminl(range.Low, value);
            range.High = fmaxl(range.High, value);
        }
    }
    return ranges;
}

// Random S-JTSK points, written to the millimetre so that the row holds them exactly: each
// ZTM/S-JTSK sheet --ztm names holds the point by the edge rule (its west and north edges,
// not its east and south ones) at the Z and J it gives; each ZTM/ETRS89 sheet holds the row's
// ETRS89 position and the tile its TM33 E, N (both as printed, so on the edges to a last
// digit).
TEST(ZtmOption, SheetCornersHoldThePointsZtmPlacesOnThem) {
    std::mt19937_64 random(510);
    std::uniform_int_distribution<long> y(440000000, 900000000), x(940000000, 1220000000);
    std::string input;
    for (int k = 0; k < 150; ++k) {
        input += std::to_string(static_cast<long double>(y(random)) / 1000.0L) + " " +
                 std::to_string(static_cast<long double>(x(random)) / 1000.0L) + "\n";
    }
    // Points on the corners and edges of sheets.
    input += "450000 1108000\n447500 1110000\n445000 1112000\n700000 1000000\n";
    cli::Options options = ZtmOptions(InputSystem::PlaneYx);
    options.Etrs89 = true;
    const auto rows = Rows(Convert(input, options).Out);
    ASSERT_GT(rows.size(), 100u);
    struct Level {
        const char* Column;
        long double Scale;
    };
    const Level sjtskLevels[] = {{"ZTM100", 100000.0L},
                                 {"ZTM50", 50000.0L},
                                 {"ZTM25", 25000.0L},
                                 {"ZTM10", 10000.0L},
                                 {"ZTM5", 5000.0L}};
    constexpr long double slack = 1e-9L; // degrees, half a unit of the last printed digit
    for (const auto& row : rows) {
        const long double Y = Number(row.at("YJTSK")), X = Number(row.at("XJTSK"));
        for (const Level& level : sjtskLevels) {
            const std::string code = row.at(level.Column);
            auto f = CornerRanges(code);
            EXPECT_TRUE(f["YJTSK"].Low < Y && Y <= f["YJTSK"].High) << code << " " << Y;
            EXPECT_TRUE(f["XJTSK"].Low <= X && X < f["XJTSK"].High) << code << " " << X;
            const long double z = (f["YJTSK"].High - Y) / level.Scale * 1000.0L;
            const long double j = (f["XJTSK"].High - X) / level.Scale * 1000.0L;
            EXPECT_NEAR(Number(row.at(std::string(level.Column) + "_Z")), z, 0.0051L) << code;
            EXPECT_NEAR(Number(row.at(std::string(level.Column) + "_J")), j, 0.0051L) << code;
        }
        const long double lon = Number(row.at("ETRS89_LON")), lat = Number(row.at("ETRS89_LAT"));
        for (const char* column : {"ZTM250_ETRS89", "ZTM100_ETRS89", "ZTM50_ETRS89", "ZTM25_ETRS89",
                                   "ZTM10_ETRS89", "ZTM5_ETRS89"}) {
            const std::string code = row.at(column);
            auto f = CornerRanges(code);
            EXPECT_TRUE(f["ETRS89_LON"].Low - slack <= lon && lon <= f["ETRS89_LON"].High + slack)
                << code << " " << lon;
            EXPECT_TRUE(f["ETRS89_LAT"].Low - slack <= lat && lat <= f["ETRS89_LAT"].High + slack)
                << code << " " << lat;
        }
        const std::string tile = row.at("TM33_TILE");
        auto f = CornerRanges(tile);
        const long double E = Number(row.at("TM33_E")), N = Number(row.at("TM33_N"));
        EXPECT_TRUE(f["TM33_E"].Low <= E && E <= f["TM33_E"].High) << tile << " " << E;
        EXPECT_TRUE(f["TM33_N"].Low <= N && N <= f["TM33_N"].High) << tile << " " << N;
    }
}

} // namespace
