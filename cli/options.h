#pragma once
// The command line of sjtsk: its options, the names of the map series on it (also in GeoJSON
// properties) and the exit statuses.
#include "conversion/input.h"
#include "mapsheets/reclist.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace sjtsk {

// Exit statuses of the program.
inline constexpr int ExitAllConverted = 0;
inline constexpr int ExitSomeFailed = 1; // a line failed, or the input or output broke down
inline constexpr int ExitUsage = 2;

struct Options {
    trmap::InputSystem System = trmap::InputSystem::Wgs84;
    trmap::AngleFormat Format = trmap::AngleFormat::Decimal;
    bool Full = false;    // append the height and the map sheet columns
    bool Windows = false; // Windows-1250 with CR LF instead of UTF-8 with LF
    bool Id = false;      // the first field of every line is a point ID
    bool Etrs89 = false;  // append the ETRS89 position by the official way back
    bool Csv = false;     // RFC 4180 CSV instead of the window's export line
    bool Help = false;
    bool Version = false;            // print the version and exit
    int Jobs = 0;                    // threads that convert points; 0 means one per processor core
    std::optional<std::string> File; // standard input when absent or "-"
    // The sheet index instead of points: --sheet NAME (CSV of its corners, or GeoJSON with
    // --geojson) or --sheets SERIES --geojson. Neither goes with any option that reads points.
    std::optional<std::string> Sheet;
    std::optional<mapsheets::MapSeries> Series;
    bool GeoJson = false;
};

// Why the command line was refused, as one line without the program name.
struct UsageError {
    std::string Reason;
};

// True when the run needs the official route's grids.
inline bool NeedsOfficialGrids(const Options& options) {
    return options.Etrs89 || options.System == trmap::InputSystem::Etrs89 || options.Sheet ||
           options.Series;
}

// True when the run writes sheets of the index rather than converting points.
inline bool ExportsSheets(const Options& options) {
    return options.Sheet || options.Series;
}

// Arguments without the program name.
std::variant<Options, UsageError> ParseOptions(std::span<const std::string_view> arguments);

// The synopsis and the options, several lines ending in a line feed (for --help).
std::string UsageText();

// "sjtsk <version>" and a line feed (for --version).
std::string VersionText();

// The synopsis and a pointer to --help (after a usage error).
std::string ShortUsageText();

// The names of the map series: "zm200", "zm100", "zm50", "zm25", "zm10", "smo5".
std::string_view SeriesCode(mapsheets::MapSeries series);
std::optional<mapsheets::MapSeries> SeriesOfCode(std::string_view code);

} // namespace sjtsk
