#pragma once
// The command line of sjtsk: its options, the names of the map series on it (also in GeoJSON
// properties) and the exit statuses.
#include "batch/batch_options.h"
#include "conversion/input.h"
#include "mapsheets/reclist.h"
#include "mapsheets/sheet_area.h"
#include "mapsheets/ztm_level.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

// Exit statuses of the program beside ExitAllConverted and ExitSomeFailed.
inline constexpr int ExitUsage = 2;

// The current map series of the sheet index beside the ZM series and SMO-5: a level of the ZTM
// in S-JTSK or in ETRS89, and the 2 km tiles of TM33.
struct ZtmSjtskSeries {
    mapsheets::ZtmLevel Level; // Ztm100 to Ztm5
    friend bool operator==(const ZtmSjtskSeries&, const ZtmSjtskSeries&) = default;
};
struct ZtmEtrs89Series {
    mapsheets::ZtmLevel Level;
    friend bool operator==(const ZtmEtrs89Series&, const ZtmEtrs89Series&) = default;
};
struct Tm33Tiles {
    friend bool operator==(const Tm33Tiles&, const Tm33Tiles&) = default;
};
using IndexSeries = std::variant<mapsheets::MapSeries, ZtmSjtskSeries, ZtmEtrs89Series, Tm33Tiles>;

// The options of the rows (BatchOptions) and those of the program.
struct Options : batch::BatchOptions {
    bool Help = false;
    bool Version = false;            // print the version and exit
    std::optional<std::string> File; // standard input when absent or "-"
    // -o FILE: the file the output replaces when the run is complete; standard output when
    // absent or "-".
    std::optional<std::string> Output;
    // The sheet index instead of points: --sheet NAME (CSV of its corners, or GeoJSON with
    // --geojson) or --sheets SERIES --geojson. Neither goes with any option that reads points.
    std::optional<std::string> Sheet;
    // --sheets: one series, or with an area several (SERIES,SERIES,...) in the order given.
    std::vector<IndexSeries> Series;
    bool GeoJson = false;
    // The area of --sheets: --within FILE (GeoJSON) or --bbox W,S,E,N (as typed), in the
    // system --area-system names (the file's crs or ETRS89 when absent).
    std::optional<std::string> Within;
    std::optional<std::string> Box;
    std::optional<mapsheets::AreaSystem> AreaSystem;
};

// Why the command line was refused, as one line without the program name.
struct UsageError {
    std::string Reason;
};

// True when the run needs the official route's grids.
inline bool NeedsOfficialGrids(const Options& options) {
    return NeedsOfficialGrids(static_cast<const batch::BatchOptions&>(options)) || options.Sheet ||
           !options.Series.empty();
}

// True when the run writes sheets of the index rather than converting points.
inline bool ExportsSheets(const Options& options) {
    return options.Sheet || !options.Series.empty();
}

// True when --sheets lists the sheets of an area.
inline bool HasArea(const Options& options) {
    return options.Within || options.Box;
}

// Arguments without the program name.
std::variant<Options, UsageError> ParseOptions(std::span<const std::string_view> arguments);

// The synopsis and the options, several lines ending in a line feed (for --help).
std::string UsageText();

// "sjtsk <version>" and a line feed (for --version).
std::string VersionText();

// The synopsis and a pointer to --help (after a usage error).
std::string ShortUsageText();

// The names of the map series: "zm200", "zm100", "zm50", "zm25", "zm10", "smo5"; "ztm100" to
// "ztm5" (S-JTSK), "ztm250-etrs89" to "ztm5-etrs89" and "tm33".
std::string_view SeriesCode(const IndexSeries& series);
std::optional<IndexSeries> SeriesOfCode(std::string_view code);

} // namespace cli
