#include "cli/options.h"

#include "version/version.h"

#include <array>
#include <charconv>
#include <system_error>

namespace sjtsk {
namespace {

constexpr std::array<std::string_view, mapsheets::SeriesCount> SeriesCodes = {
    "zm200", "zm100", "zm50", "zm25", "zm10", "smo5"};

constexpr std::string_view Synopsis =
    "usage: sjtsk [--system wgs84|sjtsk|s42|etrs89|yx] [--dms] [--full] [--etrs89] [--windows]\n"
    "             [--id] [--jobs N] [FILE]\n"
    "       sjtsk --sheet NAME [--geojson]\n"
    "       sjtsk --sheets zm200|zm100|zm50|zm25|zm10|smo5 --geojson\n";

// The second form of the command, in the full usage only.
constexpr std::string_view InfoSynopsis = "       sjtsk --help | --version\n";

struct SystemName {
    std::string_view Name;
    trmap::InputSystem System;
};
constexpr SystemName SystemNames[] = {
    {"wgs84", trmap::InputSystem::Wgs84}, {"sjtsk", trmap::InputSystem::Sjtsk},
    {"s42", trmap::InputSystem::S42},     {"etrs89", trmap::InputSystem::Etrs89},
    {"yx", trmap::InputSystem::PlaneYx},
};

std::optional<trmap::InputSystem> SystemNamed(std::string_view name) {
    for (const SystemName& entry : SystemNames) {
        if (entry.Name == name) {
            return entry.System;
        }
    }
    return std::nullopt;
}

std::optional<UsageError> SetSystem(Options& options, std::string_view value) {
    const std::optional<trmap::InputSystem> system = SystemNamed(value);
    if (!system) {
        return UsageError{"unknown system '" + std::string(value) +
                          "' (expected wgs84, sjtsk, s42, etrs89 or yx)"};
    }
    options.System = *system;
    return std::nullopt;
}

std::optional<UsageError> SetFile(Options& options, std::string_view name) {
    if (options.File) {
        return UsageError{"more than one input file ('" + *options.File + "', '" +
                          std::string(name) + "')"};
    }
    options.File = std::string(name);
    return std::nullopt;
}

// A whole number of threads from 1 to MaxJobs.
std::optional<UsageError> SetJobs(Options& options, std::string_view value) {
    constexpr int MaxJobs = 1024;
    int jobs = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
    if (error != std::errc() || end != value.data() + value.size() || jobs < 1 || jobs > MaxJobs) {
        return UsageError{"--jobs takes a whole number from 1 to " + std::to_string(MaxJobs) +
                          ", not '" + std::string(value) + "'"};
    }
    options.Jobs = jobs;
    return std::nullopt;
}

std::optional<UsageError> SetSeries(Options& options, std::string_view value) {
    const std::optional<mapsheets::MapSeries> series = SeriesOfCode(value);
    if (!series) {
        return UsageError{"unknown map series '" + std::string(value) +
                          "' (expected zm200, zm100, zm50, zm25, zm10 or smo5)"};
    }
    options.Series = *series;
    return std::nullopt;
}

// --sheet and --sheets write the index and read no points: they go with --geojson only.
std::optional<UsageError> CheckSheetOptions(const Options& options, std::string_view pointOption) {
    const std::string_view sheetOption = options.Sheet ? "--sheet" : "--sheets";
    if (options.Sheet && options.Series) {
        return UsageError{"--sheet and --sheets do not go together"};
    }
    if (!ExportsSheets(options)) {
        if (options.GeoJson) {
            return UsageError{"--geojson needs --sheet NAME or --sheets SERIES"};
        }
        return std::nullopt;
    }
    if (!pointOption.empty()) {
        return UsageError{std::string(sheetOption) + " reads no points and does not go with " +
                          std::string(pointOption)};
    }
    if (options.Series && !options.GeoJson) {
        return UsageError{"--sheets writes GeoJSON only: add --geojson"};
    }
    return std::nullopt;
}

} // namespace

std::variant<Options, UsageError> ParseOptions(std::span<const std::string_view> arguments) {
    constexpr std::string_view systemPrefix = "--system=";
    constexpr std::string_view jobsPrefix = "--jobs=";
    constexpr std::string_view sheetPrefix = "--sheet=";
    constexpr std::string_view seriesPrefix = "--sheets=";
    Options options;
    bool optionsEnded = false;
    std::string_view pointOption; // the first option or file that belongs to reading points
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        std::optional<UsageError> error;
        const bool readsPoints = argument != "--geojson" && argument != "--help" &&
                                 argument != "-h" && argument != "--" &&
                                 !argument.starts_with("--sheet");
        if (readsPoints && pointOption.empty()) {
            pointOption = argument;
        }
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            error = SetFile(options, argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.Help = true;
        } else if (argument == "--version") {
            options.Version = true;
        } else if (argument == "--dms") {
            options.Format = trmap::AngleFormat::Dms;
        } else if (argument == "--full") {
            options.Full = true;
        } else if (argument == "--windows") {
            options.Windows = true;
        } else if (argument == "--etrs89") {
            options.Etrs89 = true;
        } else if (argument == "--id") {
            options.Id = true;
        } else if (argument == "--system") {
            if (i + 1 == arguments.size()) {
                return UsageError{"--system needs a value (wgs84, sjtsk, s42, etrs89 or yx)"};
            }
            error = SetSystem(options, arguments[++i]);
        } else if (argument == "--jobs") {
            if (i + 1 == arguments.size()) {
                return UsageError{"--jobs needs a value (a number of threads)"};
            }
            error = SetJobs(options, arguments[++i]);
        } else if (argument == "--geojson") {
            options.GeoJson = true;
        } else if (argument == "--sheet") {
            if (i + 1 == arguments.size()) {
                return UsageError{"--sheet needs a value (a map sheet name)"};
            }
            options.Sheet = std::string(arguments[++i]);
        } else if (argument == "--sheets") {
            if (i + 1 == arguments.size()) {
                return UsageError{
                    "--sheets needs a value (zm200, zm100, zm50, zm25, zm10 or smo5)"};
            }
            error = SetSeries(options, arguments[++i]);
        } else if (argument.starts_with(sheetPrefix)) {
            options.Sheet = std::string(argument.substr(sheetPrefix.size()));
        } else if (argument.starts_with(seriesPrefix)) {
            error = SetSeries(options, argument.substr(seriesPrefix.size()));
        } else if (argument.starts_with(jobsPrefix)) {
            error = SetJobs(options, argument.substr(jobsPrefix.size()));
        } else if (argument.starts_with(systemPrefix)) {
            error = SetSystem(options, argument.substr(systemPrefix.size()));
        } else {
            error = UsageError{"unknown option '" + std::string(argument) + "'"};
        }
        if (error) {
            return *error;
        }
    }
    if (const std::optional<UsageError> error = CheckSheetOptions(options, pointOption)) {
        return *error;
    }
    if (options.System == trmap::InputSystem::PlaneYx &&
        options.Format == trmap::AngleFormat::Dms) {
        return UsageError{"--dms does not go with --system yx (Y and X are metres)"};
    }
    return options;
}

std::string UsageText() {
    constexpr std::string_view details =
        "Converts coordinates, one point a line, to S-JTSK plane coordinates.\n"
        "Reads FILE, or standard input when FILE is absent or '-'.\n"
        "\n"
        "  --system S  input system: wgs84 (default; longitude, latitude, optional height\n"
        "              in metres), sjtsk (Bessel) or s42 (longitude, latitude), etrs89\n"
        "              (longitude, latitude, optional ellipsoidal height; the official\n"
        "              route of CUZK with its grid) or yx (S-JTSK Y, X in metres, both\n"
        "              positive or both negative, optional Baltic height Bpv)\n"
        "  --dms       angles as degrees, minutes, seconds (three fields each)\n"
        "  --full      add the height (after the datum shift for wgs84, Bpv for etrs89 and\n"
        "              yx) and the first sheet of each map series with the point's Z and J\n"
        "              on it in millimetres\n"
        "  --etrs89    add ETRS89 longitude, latitude (and height when a Bpv height is\n"
        "              known) from Y, X by the official route\n"
        "  --windows   write Windows-1250 with CR LF line ends\n"
        "  --id        the first field of every line is a point ID (any text), written as\n"
        "              the first column ID\n"
        "  --jobs N    convert on N threads (default: one per processor core); the output\n"
        "              is the same for every N\n"
        "  --sheet NAME\n"
        "              instead of converting points, write the corners of the map sheet\n"
        "              NAME as the sheet lists write it (12, 12-2, 12-24, 12-243, 12-24-17,\n"
        "              \"PRAHA 3-7\", \"11-11-23 + 11-11-22\"; any case, accents optional)\n"
        "              as CSV: S-JTSK Y, X, ETRS89 longitude, latitude, and ON_GRID (0 for\n"
        "              a corner off the correction grid, converted without its correction)\n"
        "  --sheets S  with --geojson: every sheet of the map series S (zm200, zm100, zm50,\n"
        "              zm25, zm10 or smo5) that reaches into 12-19 E, 48.5-51.2 N\n"
        "  --geojson   write the sheets as a GeoJSON FeatureCollection of ETRS89 polygons\n"
        "  --help      show this text\n"
        "  --version   print the version and exit\n"
        "\n"
        "Fields are split at semicolons, else at commas, else at blanks and tabs.\n"
        "Exit status: 0 every point converted, 1 some line failed, 2 usage error.\n"
        "With --sheet or --sheets: 0 written, 1 no sheet of that name or output failed.\n";
    return std::string(Synopsis) + std::string(InfoSynopsis) + std::string(details);
}

std::string VersionText() {
    return "sjtsk " + std::string(diru::Version) + "\n";
}

std::string ShortUsageText() {
    return std::string(Synopsis) + "Try 'sjtsk --help' for the options.\n";
}

std::string_view SeriesCode(mapsheets::MapSeries series) {
    return SeriesCodes[series - 1];
}

std::optional<mapsheets::MapSeries> SeriesOfCode(std::string_view code) {
    for (int s = mapsheets::Zm200; s <= mapsheets::Smo5; ++s) {
        if (SeriesCodes[s - 1] == code) {
            return static_cast<mapsheets::MapSeries>(s);
        }
    }
    return std::nullopt;
}

} // namespace sjtsk
