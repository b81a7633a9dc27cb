#include "batch/point_line.h"

#include "cli/options.h"
#include "conversion/number_format.h"
#include "converted_line.h"
#include "tests/golden_points.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using batch::testing::Convert;
using batch::testing::Row;
using trmap::AngleFormat;
using trmap::InputSystem;

constexpr auto Wgs84 = InputSystem::Wgs84;
constexpr auto Sjtsk = InputSystem::Sjtsk;
constexpr auto S42 = InputSystem::S42;
constexpr auto Decimal = AngleFormat::Decimal;
constexpr auto Dms = AngleFormat::Dms;

// Short names of the input system and angle format, for naming table cases in test output.
const char* Name(trmap::InputSystem system) {
    switch (system) {
    case trmap::InputSystem::Wgs84:
        return "wgs84";
    case trmap::InputSystem::Sjtsk:
        return "sjtsk";
    case trmap::InputSystem::S42:
        return "s42";
    case trmap::InputSystem::Etrs89:
        return "etrs89";
    case trmap::InputSystem::PlaneYx:
        return "yx";
    }
    return "?";
}

const char* Name(trmap::AngleFormat format) {
    return format == trmap::AngleFormat::Dms ? "dms" : "decimal";
}

using Fields = std::vector<std::string>;

struct SplitCase {
    const char* Line;
    Fields Expected;
};

// Tabs shown as \t, so that test names stay on one readable line.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << '"';
    for (const char* p = c.Line; *p != '\0'; ++p) {
        *os << (*p == '\t' ? std::string("\\t") : std::string(1, *p));
    }
    *os << '"';
}

class SplitFieldsTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitFieldsTest, SplitsAsTheSeparatorRuleSays) {
    std::vector<std::string_view> fields;
    batch::SplitFieldViews(GetParam().Line, fields);
    EXPECT_EQ(Fields(fields.begin(), fields.end()), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitFieldsTest,
    testing::Values(
        // Runs of blanks and tabs separate; the ends of the line separate nothing.
        SplitCase{"15 50", {"15", "50"}}, SplitCase{"  15 \t 50\t300  ", {"15", "50", "300"}},
        SplitCase{"15", {"15"}},
        // A comma anywhere wins over blanks, so a decimal comma never hides behind a blank.
        SplitCase{"15 49,9", {"15 49", "9"}}, SplitCase{"15.5,50.25", {"15.5", "50.25"}},
        SplitCase{" 15.5 , 50.25 ,\t300 ", {"15.5", "50.25", "300"}},
        // A semicolon anywhere wins over commas.
        SplitCase{"15;49,9;300", {"15", "49,9", "300"}}, SplitCase{"15 ; 50", {"15", "50"}},
        // Empty fields between separators and at the ends stay, as empty fields.
        SplitCase{"15;;50", {"15", "", "50"}}, SplitCase{"15,50,", {"15", "50", ""}},
        SplitCase{";15;50", {"", "15", "50"}}, SplitCase{"15; \t;50", {"15", "", "50"}},
        // Degrees, minutes and seconds are just more fields.
        SplitCase{"14 25 12.5 50 5 0.75 250", {"14", "25", "12.5", "50", "5", "0.75", "250"}}));

TEST(SkippedLineTest, BlankAndCommentLinesAreSkipped) {
    for (const char* line : {"", " ", "\t \t", "#", "# a comment", "  \t# indented comment"}) {
        EXPECT_TRUE(batch::IsSkippedLine(line)) << '"' << line << '"';
    }
    for (const char* line : {"15 50", " 15 # 50", "x", ";", ","}) {
        EXPECT_FALSE(batch::IsSkippedLine(line)) << '"' << line << '"';
    }
}

struct CountCase {
    AngleFormat Format;
    InputSystem System;
    std::size_t FieldCount;
    bool Accepted;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << Name(c.System) << ' ' << Name(c.Format) << ' ' << c.FieldCount << " fields";
}

class FieldCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(FieldCountTest, AcceptsTheAnglesAndAHeightOnlyForWgs84) {
    const CountCase& c = GetParam();
    const std::vector<std::string_view> fields(c.FieldCount, "1");
    EXPECT_EQ(batch::EntryTextsFromFieldViews(fields, c.Format, c.System).has_value(), c.Accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, FieldCountTest,
    testing::Values(CountCase{AngleFormat::Decimal, InputSystem::Wgs84, 1, false},
                    CountCase{AngleFormat::Decimal, InputSystem::Wgs84, 2, true},
                    CountCase{AngleFormat::Decimal, InputSystem::Wgs84, 3, true},
                    CountCase{AngleFormat::Decimal, InputSystem::Wgs84, 4, false},
                    CountCase{AngleFormat::Decimal, InputSystem::Sjtsk, 2, true},
                    CountCase{AngleFormat::Decimal, InputSystem::Sjtsk, 3, false},
                    CountCase{AngleFormat::Decimal, InputSystem::S42, 2, true},
                    CountCase{AngleFormat::Decimal, InputSystem::S42, 3, false},
                    CountCase{AngleFormat::Dms, InputSystem::Wgs84, 5, false},
                    CountCase{AngleFormat::Dms, InputSystem::Wgs84, 6, true},
                    CountCase{AngleFormat::Dms, InputSystem::Wgs84, 7, true},
                    CountCase{AngleFormat::Dms, InputSystem::Wgs84, 8, false},
                    CountCase{AngleFormat::Dms, InputSystem::Sjtsk, 2, false},
                    CountCase{AngleFormat::Dms, InputSystem::Sjtsk, 6, true},
                    CountCase{AngleFormat::Dms, InputSystem::Sjtsk, 7, false},
                    CountCase{AngleFormat::Dms, InputSystem::S42, 6, true},
                    CountCase{AngleFormat::Dms, InputSystem::S42, 7, false},
                    CountCase{AngleFormat::Decimal, InputSystem::Sjtsk, 0, false}));

TEST(EntryTextsTest, DecimalFieldsGoToTheDecimalEntriesAndAMissingHeightIsZero) {
    const std::vector<std::string_view> fields = {"15.5", "50.25"};
    const auto texts = batch::EntryTextsFromFieldViews(fields, AngleFormat::Decimal, Wgs84);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->Edit11, "15.5");
    EXPECT_EQ(texts->Edit12, "50.25");
    EXPECT_EQ(texts->Edit13, "0");
    EXPECT_EQ(texts->Edit1 + texts->Edit2 + texts->Edit3, "");
}

TEST(EntryTextsTest, DmsFieldsGoToTheDmsEntriesAndTheHeightIsKeptAsTyped) {
    const std::vector<std::string_view> fields = {"14", "25", "12.5", "50", "5", "0.75", ""};
    const auto texts = batch::EntryTextsFromFieldViews(fields, AngleFormat::Dms, Wgs84);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->Edit1, "14");
    EXPECT_EQ(texts->Edit2, "25");
    EXPECT_EQ(texts->Edit3, "12.5");
    EXPECT_EQ(texts->Edit8, "50");
    EXPECT_EQ(texts->Edit9, "5");
    EXPECT_EQ(texts->Edit10, "0.75");
    EXPECT_EQ(texts->Edit13, ""); // an empty height field is not a missing one
    EXPECT_EQ(texts->Edit11 + texts->Edit12, "");
}

TEST(EntryTextsTest, NoHeightForBesselInput) {
    const std::vector<std::string_view> fields = {"15", "50"};
    const auto texts = batch::EntryTextsFromFieldViews(fields, AngleFormat::Decimal, Sjtsk);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->Edit13, "");
}

// With --full, so that a point's sheets are searched and the full row can be looked at.
cli::Options OptionsFor(InputSystem system, AngleFormat format) {
    cli::Options options;
    options.System = system;
    options.Format = format;
    options.Full = true;
    return options;
}

std::string Millimetre(long double metres) {
    return trmap::FormatFixed(metres, 0, 3);
}

// A line typed in one of its forms, and the golden point it must give.
struct PlaneCase {
    const char* Line;
    InputSystem System;
    AngleFormat Format;
    std::string_view X; // metres, to the millimetre
    std::string_view Y;
    std::optional<std::string_view> Height;
};

void PrintTo(const PlaneCase& c, std::ostream* os) {
    *os << Name(c.System) << ' ' << Name(c.Format) << " \"" << c.Line << '"';
}

class ConvertedLineTest : public testing::TestWithParam<PlaneCase> {};

// The golden points at 15 E, 50 N of the three systems.
const golden::ProjectedPoint& Bessel = golden::BesselPoints[0];
const golden::Wgs84Point& Wgs = golden::Wgs84Points[0];
const golden::S42Point& S42Golden = golden::S42Points[0];

TEST_P(ConvertedLineTest, GivesThePlaneCoordinatesOfTheComputeAction) {
    const PlaneCase& c = GetParam();
    const auto converted = Convert(c.Line, OptionsFor(c.System, c.Format));
    ASSERT_FALSE(converted.Failure) << converted.Failure->Message;
    const batch::ConvertedPoint& point = converted.Point;
    EXPECT_EQ(Millimetre(point.Plane.X), c.X);
    EXPECT_EQ(Millimetre(point.Plane.Y), c.Y);
    EXPECT_EQ(point.Height ? std::optional(Millimetre(*point.Height)) : std::nullopt,
              c.Height ? std::optional(std::string(*c.Height)) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    KnownPoints, ConvertedLineTest,
    testing::Values(PlaneCase{"15 50", Sjtsk, Decimal, Bessel.X, Bessel.Y, std::nullopt},
                    PlaneCase{"15 0 0 50 0 0", Sjtsk, Dms, Bessel.X, Bessel.Y, std::nullopt},
                    // Minutes are not limited to 0..59.
                    PlaneCase{"14;60;0;49;60;0", Sjtsk, Dms, Bessel.X, Bessel.Y, std::nullopt},
                    PlaneCase{"15 50", S42, Decimal, S42Golden.X, S42Golden.Y, std::nullopt},
                    PlaneCase{"15 50 0", Wgs84, Decimal, Wgs.X, Wgs.Y, Wgs.BesselHeight},
                    // An absent height is 0 m.
                    PlaneCase{"15,50", Wgs84, Decimal, Wgs.X, Wgs.Y, Wgs.BesselHeight},
                    PlaneCase{"15 0 0 50 0 0", Wgs84, Dms, Wgs.X, Wgs.Y, Wgs.BesselHeight},
                    PlaneCase{"14.42 50.08 300", Wgs84, Decimal, golden::Wgs84Points[1].X,
                              golden::Wgs84Points[1].Y, golden::Wgs84Points[1].BesselHeight},
                    // Between semicolons, as a Czech spreadsheet saves CSV, a comma is the
                    // decimal point: in every number, the height too.
                    PlaneCase{"14,42;50,08;300,0", Wgs84, Decimal, golden::Wgs84Points[1].X,
                              golden::Wgs84Points[1].Y, golden::Wgs84Points[1].BesselHeight},
                    PlaneCase{"14,42;50.08; 300 ", Wgs84, Decimal, golden::Wgs84Points[1].X,
                              golden::Wgs84Points[1].Y, golden::Wgs84Points[1].BesselHeight},
                    PlaneCase{"15,0;50", Sjtsk, Decimal, Bessel.X, Bessel.Y, std::nullopt},
                    PlaneCase{"14;59;60,0;49;59,5;30", Sjtsk, Dms, Bessel.X, Bessel.Y,
                              std::nullopt}));

struct FailureCase {
    const char* Line;
    InputSystem System;
    AngleFormat Format;
    const char* Message;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << Name(c.System) << ' ' << Name(c.Format) << " \"" << c.Line << '"';
}

class FailedLineTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FailedLineTest, TellsWhy) {
    const FailureCase& c = GetParam();
    const auto converted = Convert(c.Line, OptionsFor(c.System, c.Format));
    ASSERT_TRUE(converted.Failure);
    EXPECT_EQ(converted.Failure->Message, c.Message);
}

constexpr const char* Wrong = "Chybné nebo chybějící hodnoty";
constexpr const char* Outside = "Hodnoty mimo povolený rozsah";

INSTANTIATE_TEST_SUITE_P(
    Lines, FailedLineTest,
    testing::Values(
        // Wrong field counts.
        FailureCase{"15", Wgs84, Decimal, Wrong}, FailureCase{"15 50 0", Sjtsk, Decimal, Wrong},
        FailureCase{"15 50 0", S42, Decimal, Wrong},
        FailureCase{"15 50 0 1", Wgs84, Decimal, Wrong},
        FailureCase{"15 0 0 50 0", Wgs84, Dms, Wrong},
        FailureCase{"15 0 0 50 0 0 0", Sjtsk, Dms, Wrong},
        // A decimal comma splits the line at the comma, never silently at the blank; only
        // between semicolons is it a decimal point, and then one in each number.
        FailureCase{"15 49,9", Wgs84, Decimal, Wrong},
        FailureCase{"15 49,9", Sjtsk, Decimal, Wrong},
        FailureCase{"15,5,50", Sjtsk, Decimal, Wrong},
        FailureCase{"15,5 50", Sjtsk, Decimal, Wrong},
        FailureCase{"15;49,9,1;300", Wgs84, Decimal, Wrong},
        FailureCase{"15;49.9,1", Sjtsk, Decimal, Wrong},
        // Empty fields and non-numbers.
        FailureCase{"15;;50", Wgs84, Decimal, Wrong}, FailureCase{"15;50;", Wgs84, Decimal, Wrong},
        FailureCase{"15 50 x", Wgs84, Decimal, Wrong},
        FailureCase{"E15 N50", Sjtsk, Decimal, Wrong},
        // A parse failure wins over a point outside the area.
        FailureCase{"11 x", Sjtsk, Decimal, Wrong},
        // Outside the accepted area.
        FailureCase{"11.9 50", Sjtsk, Decimal, Outside},
        FailureCase{"15 51.3", Wgs84, Decimal, Outside},
        FailureCase{"19 0 0.001 50 0 0", S42, Dms, Outside}));

} // namespace

namespace {

struct SheetCase {
    const char* Line;            // S-JTSK longitude and latitude
    mapsheets::MapSeries Series; // the series to look at
    const char* Columns;         // its name, Z and J as the full row writes them
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << '"' << c.Line << "\" series " << c.Series;
}

class SheetColumnsTest : public testing::TestWithParam<SheetCase> {};

TEST_P(SheetColumnsTest, FullRowNamesTheFirstSheetWithItsPosition) {
    const SheetCase& c = GetParam();
    const auto converted = Convert(c.Line, OptionsFor(Sjtsk, Decimal));
    ASSERT_FALSE(converted.Failure);
    const std::string row = Row(converted.Point, true);
    EXPECT_NE(row.find(std::string(",") + c.Columns), std::string::npos) << row;
}

INSTANTIATE_TEST_SUITE_P(
    KnownSheets, SheetColumnsTest,
    testing::Values(
        // The centre of PRAHA 3-7, Y 733750 m, X 1055000 m: SMO-5 measures J from the south
        // edge line.
        SheetCase{"14.570398059821316 49.992469611495708", mapsheets::Smo5,
                  "PRAHA 3-7,250.00,200.00"},
        // On 11-11-22, measured on the sheet it is merged into, west of its west edge.
        SheetCase{"12.088 50.22", mapsheets::Zm10, "11-11-23 + 11-11-22,-185.27,139.61"},
        SheetCase{"12.088 50.22", mapsheets::Smo5, "ŠTÍTARY 2-1,411.10,155.84"}));

// With --full every series is searched, without it only whether some sheet holds the point.
TEST(NoSheetTest, PointInTheAreaButOnNoSheetFailsWithMessageThree) {
    for (const bool full : {true, false}) {
        cli::Options options = OptionsFor(Wgs84, Decimal);
        options.Full = full;
        const auto converted = Convert("18.9 51.1", options);
        ASSERT_TRUE(converted.Failure) << full;
        EXPECT_EQ(converted.Failure->Message, "Mimo základní mapy ČR") << full;
    }
}

TEST(HeightBoundsTest, HeightsBeyondTheBoundsAreOutOfRange) {
    for (const char* line : {"15 50 1e4000", "15 50 -6000000", "15 50 100000.5"}) {
        const auto converted = Convert(line, OptionsFor(Wgs84, Decimal));
        ASSERT_TRUE(converted.Failure) << line;
        EXPECT_EQ(converted.Failure->Message, "Hodnoty mimo povolený rozsah") << line;
    }
}

} // namespace

namespace {

// One point written over line after line gives, line by line, what a new point gives: nothing
// of one line (sheet names of merged sheets, counts, the height) stays for the next. Lines
// spread over Czechia and beyond, so that points off the map, on merged sheets and on several
// sheets of a series follow each other.
TEST(ConvertIntoOnePoint, GivesWhatANewPointGivesLineAfterLine) {
    const cli::Options options = OptionsFor(Wgs84, Decimal);
    batch::ConvertedPoint shared;
    std::uint64_t state = 12345;
    const auto next = [&state](long double low, long double width) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + width * static_cast<long double>(state >> 11) * 0x1p-53L;
    };
    int converted = 0;
    int failed = 0;
    for (int k = 0; k < 3000; ++k) {
        const std::string line = trmap::FormatFixed(next(11.8L, 7.3L), 0, 9) + " " +
                                 trmap::FormatFixed(next(48.4L, 2.8L), 0, 9) + " " +
                                 trmap::FormatFixed(next(-100.0L, 1500.0L), 0, 3);
        std::vector<std::string_view> fields;
        batch::SplitFieldViews(line, fields);
        const std::optional<batch::PointFailure> failure =
            batch::ConvertFieldViewsInto(shared, fields, options);
        const auto fresh = Convert(line, options);
        SCOPED_TRACE(line);
        if (fresh.Failure) {
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->Message, fresh.Failure->Message);
            ++failed;
            continue;
        }
        ASSERT_FALSE(failure.has_value()) << failure->Message;
        EXPECT_EQ(Row(shared, true), Row(fresh.Point, true));
        ++converted;
    }
    EXPECT_GT(converted, 2000);
    EXPECT_GT(failed, 100);
}

} // namespace
