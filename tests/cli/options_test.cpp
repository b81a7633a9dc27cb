/*
 * Checks how a list of command line arguments turns into either a set of options or a usage error.
 * Every list goes through Parse, and the tests then look at which alternative of the variant came
 * back before comparing its fields or its message. Two parameterized suites hold the general
 * accepted and refused lists; the tests after them take single options and the sheet index, where
 * many options exclude each other. Where a test calls std::get without asking first, the wrong
 * alternative throws std::bad_variant_access, which GoogleTest reports as a failure. The file
 * names are plain text here: the tests create none of them.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using trmap::AngleFormat;
using trmap::InputSystem;

// The vector is taken by value so that a test can write the arguments as a braced list. The views
// do not own their characters: literals live long enough, but a built string has to be kept by the
// caller.
std::variant<cli::Options, cli::UsageError> Parse(std::vector<std::string_view> arguments) {
    return cli::ParseOptions(arguments);
}

// The rows below fill these fields by position. Full, Windows and Help are neighbours of the same
// type, so two of them swapped would still compile and only show as a failing or wrongly passing
// case.
struct OptionsCase {
    std::vector<std::string_view> Arguments;
    InputSystem System;
    AngleFormat Format;
    bool Full;
    bool Windows;
    bool Help;
    // Empty when no input file is named; "-" is kept as a name like any other.
    std::optional<std::string> File;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OptionsCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const OptionsCase& c, std::ostream* os) {
    *os << "arguments";
    for (std::string_view argument : c.Arguments) {
        *os << ' ' << argument;
    }
}

class AcceptedOptionsTest : public testing::TestWithParam<OptionsCase> {};

TEST_P(AcceptedOptionsTest, ReadsEveryOption) {
    const OptionsCase& c = GetParam();
    const auto parsed = Parse(c.Arguments);
    // The assertion leaves the test on a usage error, before std::get would throw.
    ASSERT_TRUE(std::holds_alternative<cli::Options>(parsed));
    const auto& options = std::get<cli::Options>(parsed);
    EXPECT_EQ(options.System, c.System);
    EXPECT_EQ(options.Format, c.Format);
    EXPECT_EQ(options.Full, c.Full);
    EXPECT_EQ(options.Windows, c.Windows);
    EXPECT_EQ(options.Help, c.Help);
    EXPECT_EQ(options.File, c.File);
}

constexpr auto Wgs84 = InputSystem::Wgs84;
constexpr auto Decimal = AngleFormat::Decimal;

// The first row fixes the defaults. The others show that an option's value may follow as the next
// argument or after '=', that options and the file may come in any order, and that the last of two
// --system options wins. -h does not end the reading, so "x" is still taken as the file. After
// "--" everything is a name: "--dms" becomes the file and the angle format stays decimal.
INSTANTIATE_TEST_SUITE_P(
    Arguments, AcceptedOptionsTest,
    testing::Values(
        OptionsCase{{}, Wgs84, Decimal, false, false, false, std::nullopt},
        OptionsCase{{"points.txt"}, Wgs84, Decimal, false, false, false, "points.txt"},
        OptionsCase{
            {"--system", "sjtsk"}, InputSystem::Sjtsk, Decimal, false, false, false, std::nullopt},
        OptionsCase{{"--system=s42", "--dms"},
                    InputSystem::S42,
                    AngleFormat::Dms,
                    false,
                    false,
                    false,
                    std::nullopt},
        OptionsCase{{"--full", "in.txt", "--windows", "--system", "wgs84"},
                    Wgs84,
                    Decimal,
                    true,
                    true,
                    false,
                    "in.txt"},
        OptionsCase{{"--system", "s42", "--system", "sjtsk"},
                    InputSystem::Sjtsk,
                    Decimal,
                    false,
                    false,
                    false,
                    std::nullopt},
        OptionsCase{{"--help"}, Wgs84, Decimal, false, false, true, std::nullopt},
        OptionsCase{{"-h", "x"}, Wgs84, Decimal, false, false, true, "x"},
        OptionsCase{{"-"}, Wgs84, Decimal, false, false, false, "-"},
        OptionsCase{{"--", "--dms"}, Wgs84, Decimal, false, false, false, "--dms"}));

class RefusedOptionsTest : public testing::TestWithParam<std::vector<std::string_view>> {};

TEST_P(RefusedOptionsTest, IsAUsageError) {
    const auto parsed = Parse(GetParam());
    ASSERT_TRUE(std::holds_alternative<cli::UsageError>(parsed));
    // Here a reason merely has to be present; the exact wording is compared in the tests of the
    // single options.
    EXPECT_FALSE(std::get<cli::UsageError>(parsed).Reason.empty());
}

// Option names and system codes are matched with their case, so "--DMS" and "WGS84" fail. --jobs
// is tried just outside its range, at 0 and 1025, and with a trailing letter, since the whole
// value has to be a number. "-" counts as an input file, so "-" with "a.txt" makes two. A second
// output name is refused, unlike a second --system.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RefusedOptionsTest,
    testing::Values(
        std::vector<std::string_view>{"--verbose"}, std::vector<std::string_view>{"-x"},
        std::vector<std::string_view>{"--system"},
        std::vector<std::string_view>{"--system", "WGS84"},
        std::vector<std::string_view>{"--system=krovak"},
        std::vector<std::string_view>{"--system="}, std::vector<std::string_view>{"a.txt", "b.txt"},
        std::vector<std::string_view>{"-", "a.txt"}, std::vector<std::string_view>{"--DMS"},
        std::vector<std::string_view>{"--versions"}, std::vector<std::string_view>{"-v"},
        std::vector<std::string_view>{"--jobs"}, std::vector<std::string_view>{"--jobs", "0"},
        std::vector<std::string_view>{"--jobs=-1"}, std::vector<std::string_view>{"--jobs=2x"},
        std::vector<std::string_view>{"--jobs=1025"}, std::vector<std::string_view>{"--jobs="},
        std::vector<std::string_view>{"-o"}, std::vector<std::string_view>{"--output="},
        std::vector<std::string_view>{"-o", "a.csv", "--output", "b.csv"}));

TEST(OutputOptionTest, NamesTheOutputFileAlsoForTheSheetIndex) {
    EXPECT_FALSE(std::get<cli::Options>(Parse({"x.txt"})).Output);
    for (const auto& arguments :
         {std::vector<std::string_view>{"-o", "out.csv", "x.txt"},
          std::vector<std::string_view>{"x.txt", "--output", "out.csv"},
          std::vector<std::string_view>{"--output=out.csv", "x.txt"},
          std::vector<std::string_view>{"--sheet", "12", "-o", "out.csv"}}) {
        const auto parsed = Parse(arguments);
        ASSERT_TRUE(std::holds_alternative<cli::Options>(parsed)) << arguments[0];
        EXPECT_EQ(std::get<cli::Options>(parsed).Output, "out.csv") << arguments[0];
    }
    // The "-" right after -o is that option's value and does not count as an input file, so
    // "x.txt" is still the first and only one.
    const auto dash = std::get<cli::Options>(Parse({"-o", "-", "x.txt"}));
    EXPECT_EQ(dash.Output, "-");
    EXPECT_EQ(dash.File, "x.txt");
}

TEST(IdOptionTest, MarksTheFirstFieldAsTheId) {
    EXPECT_FALSE(std::get<cli::Options>(Parse({"x.txt"})).Id);
    EXPECT_TRUE(std::get<cli::Options>(Parse({"--id", "x.txt"})).Id);
}

TEST(CsvOptionTest, GoesWithPointsNotWithTheSheetIndex) {
    EXPECT_FALSE(std::get<cli::Options>(Parse({"x.txt"})).Csv);
    EXPECT_TRUE(std::get<cli::Options>(Parse({"--csv", "--full", "--id", "x.txt"})).Csv);
    // --sheet alone is accepted, so the error comes from its combination with --csv.
    EXPECT_TRUE(std::holds_alternative<cli::UsageError>(Parse({"--sheet", "12", "--csv"})));
}

// What the user typed comes back in a message escaped and cut, so that it cannot act on the
// terminal or fill it.
TEST(UsageErrorTest, EchoesArgumentsEscapedAndCut) {
    // Kept in a variable because the argument list below holds just a view of it. The message is
    // to show its first 64 characters, the two dashes and 62 times 'n', followed by an ellipsis.
    const std::string longOption = "--" + std::string(128 * 1024, 'n');
    const struct {
        std::vector<std::string_view> Arguments;
        std::string Reason;
    } cases[] = {
        {{"--system", "\x1B[31mX"},
         "unknown system '\\u001B[31mX' (expected wgs84, sjtsk, s42, etrs89 or yx)"},
        {{"--jobs", "4\x9B"}, "--jobs takes a whole number from 1 to 1024, not '4\\x9B'"},
        {{"--sheets", "zm\r5"},
         "unknown map series 'zm\\u000D5' (expected zm200, zm100, zm50, zm25, zm10, smo5, "
         "ztm100, ztm50, ztm25, ztm10, ztm5, ztm250-etrs89, ztm100-etrs89, ztm50-etrs89, "
         "ztm25-etrs89, ztm10-etrs89, ztm5-etrs89 or tm33)"},
        {{"--x\x1B"}, "unknown option '--x\\u001B'"},
        {{"a\tb", "c"}, "more than one input file ('a\\u0009b', 'c')"},
        {{"--sheet", "12", "in\x07.txt"},
         "--sheet reads no points and does not go with in\\u0007.txt"},
        {{longOption}, "unknown option '" + longOption.substr(0, 64) + "…'"},
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.Arguments);
        ASSERT_TRUE(std::holds_alternative<cli::UsageError>(parsed));
        EXPECT_EQ(std::get<cli::UsageError>(parsed).Reason, c.Reason);
    }
}

TEST(VersionOptionTest, AsksForTheVersionAndNothingElse) {
    EXPECT_FALSE(std::get<cli::Options>(Parse({"x.txt"})).Version);
    const auto parsed = Parse({"--version"});
    ASSERT_TRUE(std::holds_alternative<cli::Options>(parsed));
    EXPECT_TRUE(std::get<cli::Options>(parsed).Version);
    // The two requests have flags of their own; asking for the version must not also bring up the
    // help.
    EXPECT_FALSE(std::get<cli::Options>(parsed).Help);
}

TEST(JobsOptionTest, TakesAThreadCountOrLeavesItToTheCores) {
    // 0 stands for an absent option. It cannot be mistaken for a typed value, because "--jobs 0"
    // is refused as a usage error. 1024 is the largest count accepted.
    const struct {
        std::vector<std::string_view> Arguments;
        int Jobs;
    } cases[] = {{{}, 0}, {{"--jobs", "3"}, 3}, {{"--jobs=1"}, 1}, {{"--jobs=1024"}, 1024}};
    for (const auto& c : cases) {
        const auto parsed = Parse(c.Arguments);
        ASSERT_TRUE(std::holds_alternative<cli::Options>(parsed));
        EXPECT_EQ(std::get<cli::Options>(parsed).Jobs, c.Jobs);
    }
}

TEST(UsageTextTest, StartsWithTheSynopsis) {
    // The synopsis is compared character by character, with its line breaks and indentation, so an
    // option added to it has to be added here too. The text that follows the synopsis is not
    // looked at.
    EXPECT_TRUE(cli::UsageText().starts_with(
        "usage: sjtsk [--system wgs84|sjtsk|s42|etrs89|yx] [--dms] [--full] [--etrs89]\n"
        "             [--ztm] [--csv] [--excel] [--windows] [--id] [--jobs N] [-o FILE] [FILE]\n"
        "       sjtsk --sheet NAME [--geojson] [-o FILE]\n"
        "       sjtsk --sheets SERIES --geojson [-o FILE]\n"
        "       sjtsk --sheets SERIES[,SERIES...] (--within FILE | --bbox W,S,E,N)\n"
        "             [--area-system etrs89|sjtsk] [--geojson] [-o FILE]\n"
        "       sjtsk --help | --version\n"));
}

TEST(SheetOptionsTest, NameOrSeriesWithOrWithoutGeoJson) {
    // Exactly one of Sheet and Series is filled: --sheet leaves the list of series empty, and
    // --sheets leaves the sheet name without a value.
    const struct {
        std::vector<std::string_view> Arguments;
        std::optional<std::string> Sheet;
        std::vector<cli::IndexSeries> Series;
        bool GeoJson;
    } cases[] = {
        {{"--sheet", "PRAHA 3-7"}, "PRAHA 3-7", {}, false},
        {{"--sheet=12-24-17", "--geojson"}, "12-24-17", {}, true},
        {{"--geojson", "--sheets", "zm10"}, std::nullopt, {mapsheets::Zm10}, true},
        {{"--sheets=smo5", "--geojson"}, std::nullopt, {mapsheets::Smo5}, true},
        {{"--sheet", "-12"}, "-12", {}, false}, // a value, not an option
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.Arguments);
        ASSERT_TRUE(std::holds_alternative<cli::Options>(parsed)) << c.Arguments[0];
        const auto& options = std::get<cli::Options>(parsed);
        EXPECT_EQ(options.Sheet, c.Sheet);
        EXPECT_EQ(options.Series, c.Series);
        EXPECT_EQ(options.GeoJson, c.GeoJson);
        // The sheet index needs the official grids in every one of these forms, with a single
        // sheet as with a whole series, and without --ztm being given.
        EXPECT_TRUE(cli::NeedsOfficialGrids(options));
    }
}

// Every series by its code and back; codes of no series are refused ("ztm250": the S-JTSK
// layout has no ZTM 250).
TEST(SheetOptionsTest, EverySeriesByItsCode) {
    using mapsheets::ZtmLevel;
    // The same level can belong to two layouts: "ztm5" and "ztm5-etrs89" both hold ZtmLevel::Ztm5
    // but differ in the type around it. Comparing whole IndexSeries values catches a code that
    // lands in the wrong layout.
    const struct {
        const char* Code;
        cli::IndexSeries Series;
    } cases[] = {
        {"zm200", mapsheets::Zm200},
        {"smo5", mapsheets::Smo5},
        {"ztm100", cli::ZtmSjtskSeries{ZtmLevel::Ztm100}},
        {"ztm25", cli::ZtmSjtskSeries{ZtmLevel::Ztm25}},
        {"ztm5", cli::ZtmSjtskSeries{ZtmLevel::Ztm5}},
        {"ztm250-etrs89", cli::ZtmEtrs89Series{ZtmLevel::Ztm250}},
        {"ztm10-etrs89", cli::ZtmEtrs89Series{ZtmLevel::Ztm10}},
        {"ztm5-etrs89", cli::ZtmEtrs89Series{ZtmLevel::Ztm5}},
        {"tm33", cli::Tm33Tiles{}},
    };
    for (const auto& c : cases) {
        // Both directions are checked against the same row, so the text printed for a series can
        // be typed back in and gives that series again.
        EXPECT_EQ(cli::SeriesOfCode(c.Code), c.Series) << c.Code;
        EXPECT_EQ(cli::SeriesCode(c.Series), c.Code);
    }
    // Near misses: the case counts, the S-JTSK layout takes no suffix, "tm33" takes none either,
    // and "ztm1" is not accepted as the beginning of a longer code.
    for (const char* code : {"ztm250", "ZTM10", "ztm10-sjtsk", "tm33-etrs89", "ztm1"}) {
        EXPECT_FALSE(cli::SeriesOfCode(code).has_value()) << code;
    }
}

TEST(ZtmOptionTest, AddsTheCurrentSeriesWithTheOfficialGrids) {
    const auto parsed = Parse({"--ztm", "--id", "points.txt"});
    ASSERT_TRUE(std::holds_alternative<cli::Options>(parsed));
    const auto& options = std::get<cli::Options>(parsed);
    EXPECT_TRUE(options.Ztm);
    EXPECT_TRUE(cli::NeedsOfficialGrids(options));
    EXPECT_FALSE(std::get<cli::Options>(Parse({"points.txt"})).Ztm);
    // The message names the option that does not fit, here --ztm, although --sheet was given first
    // and is valid by itself.
    EXPECT_EQ(std::get<cli::UsageError>(Parse({"--sheet", "0510", "--ztm"})).Reason,
              "--sheet reads no points and does not go with --ztm");
}

// The sheet index reads no points: every option that belongs to reading them is refused, and
// so are a series without --geojson, --geojson alone and both --sheet and --sheets.
TEST(SheetOptionsTest, GoesWithNothingThatReadsPoints) {
    // Some pairs are given with the reading option first, as in "--full --sheet 12", so a check
    // made while the arguments are still being read would not be enough. Several series need an
    // area: "zm10,smo5" with --geojson alone is refused. The trailing comma in "zm10," leaves an
    // empty code, which is no series. An area in its turn needs --sheets, takes either a file or a
    // box but not both, and --area-system needs an area.
    const std::vector<std::string_view> refused[] = {
        {"--sheet", "12", "points.txt"},
        {"--sheet", "12", "-"},
        {"--full", "--sheet", "12"},
        {"--sheet", "12", "--system", "sjtsk"},
        {"--sheet", "12", "--dms"},
        {"--sheet", "12", "--etrs89"},
        {"--sheet", "12", "--id"},
        {"--sheet", "12", "--jobs", "2"},
        {"--sheet", "12", "--windows"},
        {"--sheets", "zm10", "--geojson", "--full"},
        {"--sheets", "zm10"},
        {"--geojson"},
        {"--geojson", "points.txt"},
        {"--sheet", "12", "--sheets", "zm10", "--geojson"},
        {"--sheets", "zm5", "--geojson"},
        {"--sheet"},
        {"--sheets"},
        {"--sheets", "zm10,smo5", "--geojson"},
        {"--sheets", "zm10,zm5", "--bbox", "14,50,15,51"},
        {"--sheets", "zm10,", "--bbox", "14,50,15,51"},
        {"--within", "area.geojson"},
        {"--bbox", "14,50,15,51", "--geojson"},
        {"--sheets", "smo5", "--within", "a.geojson", "--bbox", "14,50,15,51"},
        {"--sheets", "smo5", "--within", "a.geojson", "points.txt"},
        {"--sheets", "smo5", "--bbox=14,50,15,51", "--full"},
        {"--sheets", "smo5", "--geojson", "--area-system", "sjtsk"},
        {"--sheets", "smo5", "--bbox", "14,50,15,51", "--area-system", "wgs84"},
        {"--sheet", "12", "--within", "a.geojson"},
    };
    for (const std::vector<std::string_view>& arguments : refused) {
        const auto parsed = Parse(arguments);
        // The message reads the first and the last argument, so a list added above must not be
        // empty. A list of one argument shows it twice.
        ASSERT_TRUE(std::holds_alternative<cli::UsageError>(parsed))
            << arguments[0] << ' ' << arguments.back();
    }
    EXPECT_EQ(std::get<cli::UsageError>(Parse({"--sheet", "12", "--full"})).Reason,
              "--sheet reads no points and does not go with --full");
}

// The sheets of an area: several series in the order given, the area's file or box (a box of
// negative numbers is a value, not an option), its system; no --geojson needed.
TEST(SheetOptionsTest, AreaWithOneOrSeveralSeries) {
    // The box begins with '-', yet it is taken as a value because --bbox is still waiting for one.
    const auto parsed = Parse({"--sheets", "smo5,zm10,tm33", "--bbox", "-737500,-1056000,-732500,-1054000",
                               "--area-system", "sjtsk"});
    ASSERT_TRUE(std::holds_alternative<cli::Options>(parsed));
    const auto& options = std::get<cli::Options>(parsed);
    // The order matters in this comparison: smo5 was typed before zm10 and has to stay before it,
    // whatever the order of the series in the usage text.
    const std::vector<cli::IndexSeries> series{mapsheets::Smo5, mapsheets::Zm10, cli::Tm33Tiles{}};
    EXPECT_EQ(options.Series, series);
    // The box is kept as the text that was typed; what is compared here is the string, not four
    // numbers.
    EXPECT_EQ(options.Box, "-737500,-1056000,-732500,-1054000");
    EXPECT_EQ(options.AreaSystem, mapsheets::AreaSystem::Sjtsk);
    EXPECT_FALSE(options.GeoJson);
    EXPECT_TRUE(cli::HasArea(options));
    // With an area --geojson is optional but still allowed, and so is an output file. The '=' form
    // is used here for --sheets and --within.
    const auto within = Parse({"--sheets=ztm5-etrs89", "--within=obec.geojson", "--geojson", "-o", "out.geojson"});
    ASSERT_TRUE(std::holds_alternative<cli::Options>(within));
    EXPECT_EQ(std::get<cli::Options>(within).Within, "obec.geojson");
    // One unknown code refuses the whole list, and the message quotes just that code, "zm9", not
    // the valid "smo5" before it.
    EXPECT_EQ(std::get<cli::UsageError>(Parse({"--sheets", "smo5,zm9", "--bbox", "1,2,3,4"})).Reason,
              "unknown map series 'zm9' (expected zm200, zm100, zm50, zm25, zm10, smo5, ztm100, "
              "ztm50, ztm25, ztm10, ztm5, ztm250-etrs89, ztm100-etrs89, ztm50-etrs89, "
              "ztm25-etrs89, ztm10-etrs89, ztm5-etrs89 or tm33)");
}

} // namespace
