/*
 * Turns the program's arguments into an Options value or the reason for refusing them, and writes
 * the help and version texts. The table CommandOptions drives both jobs: ParseOptions looks each
 * option up in it and then turns on a flag or calls a setter, and UsageText prints its rows as
 * help. Setters judge one value at a time. Rules about combinations wait until the last argument
 * has been read, so they do not depend on the order of the options. The tables of system and
 * series names serve the lookups, the error messages and the help alike.
 */
#include "cli/options.h"

#include "support/utf8_text.h"
#include "version/version.h"

#include <array>
#include <charconv>
#include <system_error>

namespace cli {
namespace {

// The names the command line takes for the input systems and the map series, in the order the
// usage lists them.
struct SystemName {
    std::string_view Name;
    trmap::InputSystem System;
};
// The size is written out and has to change together with the rows. A larger size would leave a
// row with an empty name, and SetSystem would then accept "--system=" with no value.
constexpr std::array<SystemName, 5> SystemNames = {{
    {"wgs84", trmap::InputSystem::Wgs84},
    {"sjtsk", trmap::InputSystem::Sjtsk},
    {"s42", trmap::InputSystem::S42},
    {"etrs89", trmap::InputSystem::Etrs89},
    {"yx", trmap::InputSystem::PlaneYx},
}};

// Series is a variant, so "ztm100" and "ztm100-etrs89" stay apart although both hold the level
// Ztm100: they are different alternatives, and comparing variants compares the alternative first.
struct SeriesName {
    std::string_view Code;
    IndexSeries Series;
};
using mapsheets::ZtmLevel;
// Read in both directions, by SeriesOfCode from code to series and by SeriesCode back, so a code
// or a series may stand here only once: both stop at the first match. A size larger than the
// number of rows would make the empty code match.
constexpr std::array<SeriesName, 18> SeriesNames = {{
    {"zm200", mapsheets::Zm200},
    {"zm100", mapsheets::Zm100},
    {"zm50", mapsheets::Zm50},
    {"zm25", mapsheets::Zm25},
    {"zm10", mapsheets::Zm10},
    {"smo5", mapsheets::Smo5},
    {"ztm100", ZtmSjtskSeries{ZtmLevel::Ztm100}},
    {"ztm50", ZtmSjtskSeries{ZtmLevel::Ztm50}},
    {"ztm25", ZtmSjtskSeries{ZtmLevel::Ztm25}},
    {"ztm10", ZtmSjtskSeries{ZtmLevel::Ztm10}},
    {"ztm5", ZtmSjtskSeries{ZtmLevel::Ztm5}},
    {"ztm250-etrs89", ZtmEtrs89Series{ZtmLevel::Ztm250}},
    {"ztm100-etrs89", ZtmEtrs89Series{ZtmLevel::Ztm100}},
    {"ztm50-etrs89", ZtmEtrs89Series{ZtmLevel::Ztm50}},
    {"ztm25-etrs89", ZtmEtrs89Series{ZtmLevel::Ztm25}},
    {"ztm10-etrs89", ZtmEtrs89Series{ZtmLevel::Ztm10}},
    {"ztm5-etrs89", ZtmEtrs89Series{ZtmLevel::Ztm5}},
    {"tm33", Tm33Tiles{}},
}};

// "a, b or c" (`last` before the last name) or "a|b|c" (`last` the separator too).
template <typename Names, typename NameOf>
std::string Listed(const Names& names, NameOf nameOf, std::string_view separator,
                   std::string_view last) {
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k) {
        // The first name is tested before the last one, so that a list of a single name gets no
        // separator. With ", " and " or ", three names give "a, b or c" and two give "a or b".
        text += k == 0 ? "" : (k + 1 == names.size() ? last : separator);
        text += nameOf(names[k]);
    }
    return text;
}

std::string SystemList(std::string_view separator, std::string_view last) {
    return Listed(
        SystemNames, [](const SystemName& entry) { return entry.Name; }, separator, last);
}

std::string SeriesList(std::string_view separator, std::string_view last) {
    return Listed(
        SeriesNames, [](const SeriesName& entry) { return entry.Code; }, separator, last);
}

// What an option does to the options: a flag is given no value.
using Setter = std::optional<UsageError> (*)(Options& options, std::string_view value);

// The name has to match exactly, lower case included. The system is left as it was when no row
// matches, and a repeated --system replaces the earlier one.
std::optional<UsageError> SetSystem(Options& options, std::string_view value) {
    for (const SystemName& entry : SystemNames) {
        if (entry.Name == value) {
            options.System = entry.System;
            return std::nullopt;
        }
    }
    return UsageError{"unknown system '" + support::ShownText(value) + "' (expected " +
                      SystemList(", ", " or ") + ")"};
}

// A whole number of threads from 1 to MaxJobs.
std::optional<UsageError> SetJobs(Options& options, std::string_view value) {
    constexpr int MaxJobs = 1024;
    int jobs = 0;
    // from_chars takes no leading blank or plus sign and stops at the first character that is no
    // digit. "4x" therefore yields 4 with `end` before the x, and the test of `end` refuses it.
    // "-3" is read whole and fails the range, an empty value is an error, and so is a number too
    // large for int.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
    if (error != std::errc() || end != value.data() + value.size() || jobs < 1 || jobs > MaxJobs) {
        return UsageError{"--jobs takes a whole number from 1 to " + std::to_string(MaxJobs) +
                          ", not '" + support::ShownText(value) + "'"};
    }
    options.Jobs = jobs;
    return std::nullopt;
}

std::optional<UsageError> SetSheet(Options& options, std::string_view value) {
    // Kept as typed. Even an empty name sets the optional, and ExportsSheets asks only whether it
    // is set.
    options.Sheet = std::string(value);
    return std::nullopt;
}

// One series, or several separated by commas.
std::optional<UsageError> SetSeries(Options& options, std::string_view value) {
    // A repeated --sheets replaces the earlier list instead of adding to it.
    options.Series.clear();
    for (std::string_view rest = value;;) {
        const std::size_t comma = rest.find(',');
        // For "zm10,tm33" the comma is at 4, so the code is "zm10" and "tm33" remains. Without a
        // further comma, substr up to npos takes all of the rest. "zm10," leaves an empty rest,
        // which is looked up as a code of its own and refused.
        const std::string_view code = rest.substr(0, comma);
        const std::optional<IndexSeries> series = SeriesOfCode(code);
        if (!series) {
            return UsageError{"unknown map series '" + support::ShownText(code) +
                              "' (expected " + SeriesList(", ", " or ") + ")"};
        }
        // Codes are kept in the order given, and a repeated code is kept twice. If a later code is
        // unknown, the earlier ones are already stored, which does no harm because ParseOptions
        // then returns the error and not the options.
        options.Series.push_back(*series);
        if (comma == std::string_view::npos) {
            return std::nullopt;
        }
        rest.remove_prefix(comma + 1);
    }
}

std::optional<UsageError> SetWithin(Options& options, std::string_view name) {
    // Refused here because HasArea asks only whether the name is set, so an empty one would pass
    // as an area.
    if (name.empty()) {
        return UsageError{"--within needs a file name"};
    }
    options.Within = std::string(name);
    return std::nullopt;
}

std::optional<UsageError> SetBox(Options& options, std::string_view value) {
    // The four numbers are not looked at here: ParseOptions accepts any text as the box, and
    // whoever uses Box has to parse it and handle a malformed one.
    options.Box = std::string(value);
    return std::nullopt;
}

// AreaSystem stays unset unless the option is given. CheckSheetOptions relies on that to refuse
// the option without an area, so the default must not be filled in here.
std::optional<UsageError> SetAreaSystem(Options& options, std::string_view value) {
    if (value == "etrs89") {
        options.AreaSystem = mapsheets::AreaSystem::Etrs89;
    } else if (value == "sjtsk") {
        options.AreaSystem = mapsheets::AreaSystem::Sjtsk;
    } else {
        return UsageError{"unknown area system '" + support::ShownText(value) +
                          "' (expected etrs89 or sjtsk)"};
    }
    return std::nullopt;
}

std::optional<UsageError> SetOutput(Options& options, std::string_view name) {
    if (name.empty()) {
        return UsageError{"--output needs a file name"};
    }
    // A second --output is an error even if it repeats the name, unlike most options with a value,
    // where the last one wins.
    if (options.Output) {
        return UsageError{"more than one output file ('" + support::ShownText(*options.Output) +
                          "', '" + support::ShownText(name) + "')"};
    }
    options.Output = std::string(name);
    return std::nullopt;
}

std::optional<UsageError> SetDms(Options& options, std::string_view) {
    // Needs a setter because Format is an enumeration, and the Flag of a table row can point only
    // to a bool.
    options.Format = trmap::AngleFormat::Dms;
    return std::nullopt;
}

// CSV as Czech Excel opens it: --csv with semicolons and decimal commas, in Windows-1250.
std::optional<UsageError> SetExcel(Options& options, std::string_view) {
    batch::UseExcelCsv(options);
    return std::nullopt;
}

// One option of the command line.
struct CommandOption {
    std::string_view Name;  // "--system"; a value follows it or is joined to it by "="
    std::string_view Alias; // another name ("-h", "-o"), or empty
    // The value's name in the usage ("S"), and what it is in the message of a missing one;
    // empty and null for a flag.
    std::string_view Value;
    // A function and not a text, because the lists of systems and series are built as std::string
    // at run time, which a constexpr table cannot hold. ParseOptions calls it only for a row with
    // a Value, so such a row must not leave it null.
    std::string (*ValueIs)();
    // Whether it goes with --sheet and --sheets, which read no points.
    bool WithSheets;
    // Its lines in the usage, each ending in a line feed.
    std::string_view Help;
    // What it does: the flag it turns on, or else what it sets.
    bool Options::*Flag;
    // Each row has either Flag or Set and leaves the other null. ParseOptions tests Flag first and
    // otherwise calls Set without a check. A row with a Value must use Set, because the joined
    // form "--name=value" goes straight to it.
    Setter Set;
};

// The order of the rows is the order of the help. A new option also has to be written into
// Synopsis by hand. Flags such as Full that belong to BatchOptions fit the Flag field because a
// pointer to a member of a base class converts to one of the derived class.
constexpr std::array<CommandOption, 19> CommandOptions = {{
    {"--system", "", "S", [] { return SystemList(", ", " or "); }, false,
     "input system: wgs84 (default; longitude, latitude, optional height\n"
     "in metres), sjtsk (Bessel) or s42 (longitude, latitude), etrs89\n"
     "(longitude, latitude, optional ellipsoidal height; the official\n"
     "route of CUZK with its grid) or yx (S-JTSK Y, X in metres, both\n"
     "positive or both negative, optional Baltic height Bpv)\n",
     nullptr, SetSystem},
    {"--dms", "", "", nullptr, false, "angles as degrees, minutes, seconds (three fields each)\n",
     nullptr, SetDms},
    {"--full", "", "", nullptr, false,
     "add the height (after the datum shift for wgs84, Bpv for etrs89 and\n"
     "yx) and the first sheet of each map series with the point's Z and J\n"
     "on it in millimetres\n",
     &Options::Full, nullptr},
    {"--etrs89", "", "", nullptr, false,
     "add ETRS89 longitude, latitude (and height when a Bpv height is\n"
     "known) from Y, X by the official route\n",
     &Options::Etrs89, nullptr},
    {"--ztm", "", "", nullptr, false,
     "add the current map series: the ZTM 100 to ZTM 5 sheets in S-JTSK\n"
     "with the point's Z and J on them, the ZTM 250 to ZTM 5 sheets in\n"
     "ETRS89, TM33 E, N and the 2 km TM33 tile, from the ETRS89 position\n"
     "of the official route (the input, or as --etrs89 gives it)\n",
     &Options::Ztm, nullptr},
    {"--csv", "", "", nullptr, false,
     "write standard CSV (RFC 4180) for GIS software: a header without\n"
     "blanks, text fields in double quotes (a quote inside doubled)\n",
     &Options::Csv, nullptr},
    {"--excel", "", "", nullptr, false,
     "write CSV as Czech Excel opens it in columns: --csv --windows with\n"
     "';' between the fields and a decimal comma in the numbers\n",
     nullptr, SetExcel},
    {"--windows", "", "", nullptr, false,
     "write Windows-1250 with CR LF line ends; read an input line that is\n"
     "not UTF-8 as Windows-1250 (unless the input has a byte-order mark)\n",
     &Options::Windows, nullptr},
    {"--id", "", "", nullptr, false,
     "the first field of every line is a point ID (any text), written as\n"
     "the first column ID, in double quotes when it holds ',' or '\"'\n",
     &Options::Id, nullptr},
    {"--jobs", "", "N", [] { return std::string("a number of threads"); }, false,
     "convert on N threads (default: one per processor core); the output\n"
     "is the same for every N\n",
     nullptr, SetJobs},
    {"--output", "-o", "FILE", [] { return std::string("a file name"); }, true,
     "write the output to FILE instead of standard output ('-'), replacing\n"
     "it when the run reaches its end (a refused line does not stop it);\n"
     "after a usage error, a failed write or an unreadable input FILE keeps\n"
     "what it held\n",
     nullptr, SetOutput},
    {"--sheet", "", "NAME", [] { return std::string("a map sheet name"); }, true,
     "instead of converting points, write the corners of the map sheet\n"
     "NAME as the sheet lists write it (12, 12-2, 12-24, 12-243, 12-24-17,\n"
     "\"PRAHA 3-7\", \"11-11-23 + 11-11-22\"; any case, accents optional)\n"
     "or a sheet of the current series by its code (0510-D-11,\n"
     "NM-34-07-1-D-15, 760_5516; any case) as CSV: S-JTSK Y, X, ETRS89\n"
     "longitude, latitude, ON_GRID (0 for a corner off the correction\n"
     "grid, converted without its correction) and TM33 E, N\n",
     nullptr, SetSheet},
    {"--sheets", "", "SERIES", [] { return SeriesList(", ", " or "); }, true,
     "with --geojson: every sheet of the map series SERIES that reaches\n"
     "into 12-19 E, 48.5-51.2 N: zm200, zm100, zm50, zm25, zm10, smo5;\n"
     "ztm100, ztm50, ztm25, ztm10, ztm5 (ZTM in S-JTSK); ztm250-etrs89,\n"
     "ztm100-etrs89, ztm50-etrs89, ztm25-etrs89, ztm10-etrs89,\n"
     "ztm5-etrs89 (ZTM in ETRS89); tm33 (the 2 km tiles of TM33); with\n"
     "--within or --bbox several series separated by commas\n",
     nullptr, SetSeries},
    {"--within", "", "FILE", [] { return std::string("a GeoJSON file"); }, true,
     "with --sheets: the sheets that share more than an edge or a corner\n"
     "with the area of the GeoJSON FILE (Polygon, MultiPolygon, Feature or\n"
     "FeatureCollection; ETRS89 longitude, latitude, or S-JTSK when its\n"
     "crs is EPSG:5514), holes left out, as CSV: SERIES, SHEET, the share\n"
     "of the sheet inside the area, the share of the area inside the\n"
     "sheet; as polygons with these properties with --geojson\n",
     nullptr, SetWithin},
    {"--bbox", "", "W,S,E,N", [] { return std::string("W,S,E,N"); }, true,
     "with --sheets: the same for the box from W to E and S to N, in\n"
     "degrees (or S-JTSK metres with --area-system sjtsk)\n",
     nullptr, SetBox},
    {"--area-system", "", "S", [] { return std::string("etrs89 or sjtsk"); }, true,
     "the system of the area: etrs89 (longitude, latitude; the default)\n"
     "or sjtsk (EPSG:5514 -Y, -X, or Y, X both positive)\n",
     nullptr, SetAreaSystem},
    {"--geojson", "", "", nullptr, true,
     "write the sheets as a GeoJSON FeatureCollection of ETRS89 polygons\n", &Options::GeoJson,
     nullptr},
    {"--help", "-h", "", nullptr, true, "show this text\n", &Options::Help, nullptr},
    {"--version", "", "", nullptr, false, "print the version and exit\n", &Options::Version,
     nullptr},
}};

const CommandOption* OptionNamed(std::string_view name) {
    for (const CommandOption& option : CommandOptions) {
        // The test for an empty alias matters: ReadsPoints passes on every kind of argument, and
        // for "=5" WithJoinedValue looks up an empty name, which would otherwise match the first
        // row without an alias. Names must match in full; abbreviations are not recognised.
        if (name == option.Name || (!option.Alias.empty() && name == option.Alias)) {
            return &option;
        }
    }
    return nullptr;
}

// A value option written with its value, "--jobs=4"; nothing for any other argument.
struct JoinedValue {
    // Points into the constexpr table, so it stays valid for the whole run. Value is a view into
    // the argument and lives only as long as that text.
    const CommandOption* Option;
    std::string_view Value;
};
std::optional<JoinedValue> WithJoinedValue(std::string_view argument) {
    // The first '=' splits the argument, so the value may contain more of them:
    // "--within=a=b.json" gives the file name "a=b.json".
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const CommandOption* option = OptionNamed(argument.substr(0, equals));
    // A flag takes no joined value: "--csv=1" yields nothing here, and ParseOptions reports it as
    // an unknown option. An empty value, as in "--jobs=", is passed on for the setter to judge.
    if (option == nullptr || option->Value.empty()) {
        return std::nullopt;
    }
    return JoinedValue{option, argument.substr(equals + 1)};
}

std::string ShownFileName(std::string_view name) {
    return support::ShownText(name, support::ShownPathLength);
}

std::optional<UsageError> SetFile(Options& options, std::string_view name) {
    // A second file is refused, and "-" counts as a file here, so it cannot be combined with a
    // name either.
    if (options.File) {
        return UsageError{"more than one input file ('" + ShownFileName(*options.File) + "', '" +
                          ShownFileName(name) + "')"};
    }
    options.File = std::string(name);
    return std::nullopt;
}

// Whether an argument, as written, belongs to reading points.
bool ReadsPoints(std::string_view argument) {
    // The argument is tried as a whole option first, then as one with a joined value. A plain file
    // name matches neither and so counts as reading points. An unknown option does too, but
    // ParseOptions stops at it before that matters.
    const CommandOption* option = OptionNamed(argument);
    if (option == nullptr) {
        const std::optional<JoinedValue> joined = WithJoinedValue(argument);
        option = joined ? joined->Option : nullptr;
    }
    return argument != "--" && !(option != nullptr && option->WithSheets);
}

// --sheet and --sheets write the index and read no points: they go with --geojson only.
std::optional<UsageError> CheckSheetOptions(const Options& options, std::string_view pointOption) {
    // Used only in the message further down, which is reached when one of the two is present. With
    // neither, the value means nothing.
    const std::string_view sheetOption = options.Sheet ? "--sheet" : "--sheets";
    if (options.Sheet && !options.Series.empty()) {
        return UsageError{"--sheet and --sheets do not go together"};
    }
    if (options.Within && options.Box) {
        return UsageError{"--within and --bbox do not go together"};
    }
    // An area narrows down a series, so it is refused with --sheet as well as with no sheet
    // option.
    if (HasArea(options) && options.Series.empty()) {
        return UsageError{"--within and --bbox need --sheets SERIES"};
    }
    if (options.AreaSystem && !HasArea(options)) {
        return UsageError{"--area-system needs --within FILE or --bbox W,S,E,N"};
    }
    // Below this block the run is known to write sheets. A run that converts points leaves here,
    // and of the options for sheets only --geojson is still left to refuse.
    if (!ExportsSheets(options)) {
        if (options.GeoJson) {
            return UsageError{"--geojson needs --sheet NAME or --sheets SERIES"};
        }
        return std::nullopt;
    }
    // Holds the argument as it was typed, which may be a file name as well as an option.
    if (!pointOption.empty()) {
        return UsageError{std::string(sheetOption) + " reads no points and does not go with " +
                          ShownFileName(pointOption)};
    }
    // A single sheet can be written as CSV, and so can the sheets of an area; a whole series
    // without an area has only the GeoJSON form.
    if (!options.Series.empty() && !HasArea(options) && !options.GeoJson) {
        return UsageError{"--sheets writes GeoJSON only: add --geojson (or give an area, "
                          "--within FILE or --bbox W,S,E,N)"};
    }
    // Counts the entries and not the different series, so "zm10,zm10" needs an area too.
    if (options.Series.size() > 1 && !HasArea(options)) {
        return UsageError{"--sheets takes several series only with --within or --bbox"};
    }
    return std::nullopt;
}

// Only the list of systems comes from a table; the other options and the line breaks are fixed
// text. UsageText adds a line directly below, so the text has to end in a line feed.
std::string Synopsis() {
    return "usage: sjtsk [--system " + SystemList("|", "|") +
           "] [--dms] [--full] [--etrs89]\n"
           "             [--ztm] [--csv] [--excel] [--windows] [--id] [--jobs N] [-o FILE] [FILE]\n"
           "       sjtsk --sheet NAME [--geojson] [-o FILE]\n"
           "       sjtsk --sheets SERIES --geojson [-o FILE]\n"
           "       sjtsk --sheets SERIES[,SERIES...] (--within FILE | --bbox W,S,E,N)\n"
           "             [--area-system etrs89|sjtsk] [--geojson] [-o FILE]\n";
}

// "  --system S  input system: ...": the name and the value's name in a column of ten, then
// the help, its further lines under its first; a longer name stands on a line of its own.
std::string OptionLines(const CommandOption& option) {
    constexpr std::size_t NameColumn = 10;
    // Two blanks before the name, the column, and two blanks after it: the help starts after 14
    // characters.
    const std::string indent(2 + NameColumn + 2, ' ');
    std::string name = option.Alias.empty()
                           ? std::string(option.Name)
                           : std::string(option.Alias) + ", " + std::string(option.Name);
    if (!option.Value.empty()) {
        name += ' ';
        name += option.Value;
    }
    std::string lines = "  " + name;
    // "--system S" fills the column exactly and gets 2 blanks, "--jobs N" has 8 characters and
    // gets 4. "-o, --output FILE" has 17 and takes the other branch; the subtraction is unsigned
    // and would wrap round for it.
    if (name.size() <= NameColumn) {
        lines.append(NameColumn - name.size() + 2, ' ');
    } else {
        lines += '\n' + indent;
    }
    std::string_view help = option.Help;
    // Each step copies one line with its line feed. Text after the last line feed would be
    // dropped, which is why every Help has to end in one.
    for (std::size_t end = help.find('\n'); end != std::string_view::npos; end = help.find('\n')) {
        lines += help.substr(0, end + 1);
        help.remove_prefix(end + 1);
        // No indent after the last line, or the next option would start too far to the right.
        if (!help.empty()) {
            lines += indent;
        }
    }
    return lines;
}

} // namespace

// Reads from left to right and returns the first error, so a caller gets either complete options
// or one reason. --help and --version only set their flags: the arguments after them are still
// checked and can still fail.
std::variant<Options, UsageError> ParseOptions(std::span<const std::string_view> arguments) {
    Options options;
    bool optionsEnded = false;
    std::string_view pointOption; // the first option or file that belongs to reading points
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Looks at arguments in option or file position only. The value of an option is consumed
        // below by advancing `i`, so a value that looks like an option or a file is not taken for
        // one here.
        if (pointOption.empty() && ReadsPoints(argument)) {
            pointOption = argument;
        }
        std::optional<UsageError> error;
        // "-" alone is a file, and after "--" so is everything else, which allows a file name that
        // begins with '-'. An empty argument does not begin with '-' and is stored as an empty
        // file name.
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            error = SetFile(options, argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (const CommandOption* option = OptionNamed(argument)) {
            if (option->Flag != nullptr) {
                // The arrow binds before the pointer to member, so this sets the bool of `options`
                // that the row points to.
                options.*option->Flag = true;
            } else if (option->Value.empty()) {
                error = option->Set(options, {});
            } else if (i + 1 == arguments.size()) {
                return UsageError{std::string(option->Name) + " needs a value (" +
                                  option->ValueIs() + ")"};
            } else {
                // The next argument is the value whatever it looks like: "-o -" names standard
                // output, and "--sheet --geojson" asks for a sheet called "--geojson".
                error = option->Set(options, arguments[++i]);
            }
        } else if (const std::optional<JoinedValue> joined = WithJoinedValue(argument)) {
            // Set is not null here, because WithJoinedValue returns only rows that take a value.
            error = joined->Option->Set(options, joined->Value);
        } else {
            error = UsageError{"unknown option '" + support::ShownText(argument) + "'"};
        }
        if (error) {
            return *error;
        }
    }
    // Runs after the loop because the options may come in any order: --within may stand before the
    // --sheets it needs.
    if (const std::optional<UsageError> error = CheckSheetOptions(options, pointOption)) {
        return *error;
    }
    // Checked last for the same reason, as neither setter can know whether the other option
    // follows.
    if (options.System == trmap::InputSystem::PlaneYx &&
        options.Format == trmap::AngleFormat::Dms) {
        return UsageError{"--dms does not go with --system yx (Y and X are metres)"};
    }
    return options;
}

std::string UsageText() {
    std::string text = Synopsis() + "       sjtsk --help | --version\n" +
                       "Converts coordinates, one point a line, to S-JTSK plane coordinates.\n"
                       "Reads FILE, or standard input when FILE is absent or '-': UTF-8, or\n"
                       "UTF-16 with a byte-order mark.\n"
                       "\n";
    // The rows follow each other without blank lines; OptionLines ends each one in a line feed.
    for (const CommandOption& option : CommandOptions) {
        text += OptionLines(option);
    }
    return text + "\n"
                  "Fields are split at semicolons, else at commas, else at blanks and tabs;\n"
                  "between semicolons a comma in a number is its decimal point (14,4;50,1).\n"
                  "Lines that fail are reported on standard error, also with -o.\n"
                  "Exit status: 0 every point converted, 1 some line failed, 2 usage error.\n"
                  "With --sheet or --sheets: 0 written, 1 no sheet of that name or output "
                  "failed.\n"
                  "With --within or --bbox: 1 when the area is no valid GeoJSON or no\n"
                  "area (a ring that crosses itself, polygons that overlap), lies outside\n"
                  "12-19 E, 48.5-51.2 N, or shares no sheet of a series; nothing is written.\n";
}

std::string VersionText() {
    return "sjtsk " + std::string(diru::Version) + "\n";
}

std::string ShortUsageText() {
    return Synopsis() + "Try 'sjtsk --help' for the options.\n";
}

std::string_view SeriesCode(const IndexSeries& series) {
    for (const SeriesName& entry : SeriesNames) {
        // Equal means the same alternative and the same level. A series without a row, such as
        // ZtmSjtskSeries with Ztm250, gives an empty view, so the caller has to allow for one. The
        // views returned point to literals and stay valid for the whole run.
        if (entry.Series == series) {
            return entry.Code;
        }
    }
    return {};
}

std::optional<IndexSeries> SeriesOfCode(std::string_view code) {
    for (const SeriesName& entry : SeriesNames) {
        // Codes are compared exactly, so "ZM10" is not found.
        if (entry.Code == code) {
            return entry.Series;
        }
    }
    return std::nullopt;
}

} // namespace cli
