/*
 * Converts single lines with ConvertLine and checks the variant it returns, which holds either a
 * point or a failure with its message. Tables of cases drive the parameterized tests for plane
 * coordinates, failure messages and the sheet columns of a full row. Separate tests cover points
 * on no sheet, heights out of range, and one point record written over by many lines, which must
 * match a fresh conversion each time.
 */
#include "cli/convert_point.h"

#include "tests/cli/case_names.h"

#include "cli/line_fields.h"
#include "cli/output_row.h"
#include "conversion/number_format.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using trmap::AngleFormat;
using trmap::InputSystem;

sjtsk::Options OptionsFor(InputSystem system, AngleFormat format) {
    sjtsk::Options options;
    options.System = system;
    options.Format = format;
    return options;
}

// Coordinates are compared as text with three decimals, so the tables can hold them as printed and
// differences below the millimetre do not matter.
std::string Millimetre(long double metres) {
    return trmap::FormatFixed(metres, 0, 3);
}

// An empty Height demands that the point has none; it does not mean that the height goes
// unchecked.
struct PlaneCase {
    const char* Line;
    InputSystem System;
    AngleFormat Format;
    const char* X; // metres, to the millimetre
    const char* Y;
    std::optional<std::string> Height;
};

// GoogleTest finds PrintTo by the argument's type and uses it to describe the case; otherwise it
// would print the raw bytes of the struct.
void PrintTo(const PlaneCase& c, std::ostream* os) {
    *os << Name(c.System) << ' ' << Name(c.Format) << " \"" << c.Line << '"';
}

class ConvertedLineTest : public testing::TestWithParam<PlaneCase> {};

TEST_P(ConvertedLineTest, GivesThePlaneCoordinatesOfTheComputeAction) {
    const PlaneCase& c = GetParam();
    const sjtsk::PointOutcome outcome = sjtsk::ConvertLine(c.Line, OptionsFor(c.System, c.Format));
    // The assertion ends the test before std::get would throw on a failure. The streamed message
    // is evaluated only when the assertion fails, so reading the PointFailure there is right.
    ASSERT_TRUE(std::holds_alternative<sjtsk::ConvertedPoint>(outcome))
        << std::get<sjtsk::PointFailure>(outcome).Message;
    const auto& point = std::get<sjtsk::ConvertedPoint>(outcome);
    EXPECT_EQ(Millimetre(point.X), c.X);
    EXPECT_EQ(Millimetre(point.Y), c.Y);
    // Both sides are optionals, so a height missing on one side fails the test as a wrong value
    // does.
    EXPECT_EQ(point.Height ? std::optional(Millimetre(*point.Height)) : std::nullopt, c.Height);
}

constexpr auto Wgs84 = InputSystem::Wgs84;
constexpr auto Sjtsk = InputSystem::Sjtsk;
constexpr auto S42 = InputSystem::S42;
constexpr auto Decimal = AngleFormat::Decimal;
constexpr auto Dms = AngleFormat::Dms;

// The decimal and the degree-minute-second lines name the same place and must agree: 14 60 0 is 14
// + 60/60 = 15 degrees. The same 15 50 differs by 45.002 m in X between S-JTSK and S-42, so a
// mixed-up input system shows. Just the WGS 84 cases yield a height.
INSTANTIATE_TEST_SUITE_P(
    KnownPoints, ConvertedLineTest,
    testing::Values(
        PlaneCase{"15 50", Sjtsk, Decimal, "1058218.922", "703110.915", std::nullopt},
        PlaneCase{"15 0 0 50 0 0", Sjtsk, Dms, "1058218.922", "703110.915", std::nullopt},
        // Minutes are not limited to 0..59.
        PlaneCase{"14;60;0;49;60;0", Sjtsk, Dms, "1058218.922", "703110.915", std::nullopt},
        PlaneCase{"15 50", S42, Decimal, "1058173.920", "703146.274", std::nullopt},
        PlaneCase{"15 50 0", Wgs84, Decimal, "1058146.695", "703017.192", "-44.795"},
        // An absent height is 0 m.
        PlaneCase{"15,50", Wgs84, Decimal, "1058146.695", "703017.192", "-44.795"},
        PlaneCase{"15 0 0 50 0 0", Wgs84, Dms, "1058146.695", "703017.192", "-44.795"}));

// 300 m becomes 254.914 m, a shift of -45.086 m, against -44.795 m at 15 50: the shift depends on
// the place and is no constant that could be subtracted.
TEST(ConvertedHeightTest, WgsHeightFollowsTheDatumShift) {
    const sjtsk::PointOutcome outcome =
        sjtsk::ConvertLine("14.42 50.08 300", OptionsFor(Wgs84, Decimal));
    ASSERT_TRUE(std::holds_alternative<sjtsk::ConvertedPoint>(outcome));
    EXPECT_EQ(Millimetre(*std::get<sjtsk::ConvertedPoint>(outcome).Height), "254.914");
}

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

// The whole message is compared, so a line that fails for another reason than expected fails the
// test.
TEST_P(FailedLineTest, TellsWhy) {
    const FailureCase& c = GetParam();
    const sjtsk::PointOutcome outcome = sjtsk::ConvertLine(c.Line, OptionsFor(c.System, c.Format));
    ASSERT_TRUE(std::holds_alternative<sjtsk::PointFailure>(outcome));
    EXPECT_EQ(std::get<sjtsk::PointFailure>(outcome).Message, c.Message);
}

// Wrong stands for lines that cannot be read as the expected numbers, Outside for readable values
// beyond the accepted bounds.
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
        // A decimal comma splits the line at the comma, never silently at the blank.
        FailureCase{"15 49,9", Wgs84, Decimal, Wrong},
        FailureCase{"15 49,9", Sjtsk, Decimal, Wrong},
        FailureCase{"15;49,9;300", Wgs84, Decimal, Wrong},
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
    // Used to label the case in test output; the check itself searches for Columns.
    mapsheets::MapSeries Series; // the series to look at
    const char* Columns;         // its name, Z and J as the full row writes them
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << '"' << c.Line << "\" series " << c.Series;
}

class SheetColumnsTest : public testing::TestWithParam<SheetCase> {};

TEST_P(SheetColumnsTest, FullRowNamesTheFirstSheetWithItsPosition) {
    const SheetCase& c = GetParam();
    const sjtsk::PointOutcome outcome = sjtsk::ConvertLine(c.Line, OptionsFor(Sjtsk, Decimal));
    ASSERT_TRUE(std::holds_alternative<sjtsk::ConvertedPoint>(outcome));
    // The second argument asks for the full row, the one with the sheet columns.
    const std::string row = sjtsk::RowText(std::get<sjtsk::ConvertedPoint>(outcome), true);
    // The comma in front makes the match begin at the start of a column, so a name that merely
    // ends in the expected text does not count.
    EXPECT_NE(row.find(std::string(",") + c.Columns), std::string::npos) << row;
}

// For the first sheet 250.00 and 200.00 are the middle of its two sides. The other two cases take
// one point in two series: on the merged sheet Z is negative because it is measured from the west
// edge of 11-11-23, while on the SMO-5 sheet both values are positive.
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

// The point passes the bounds of the accepted area, so it gets neither of the other two messages;
// the failure arises only when its sheets are looked up.
TEST(NoSheetTest, PointInTheAreaButOnNoSheetFailsWithMessageThree) {
    const sjtsk::PointOutcome outcome = sjtsk::ConvertLine("18.9 51.1", OptionsFor(Wgs84, Decimal));
    ASSERT_TRUE(std::holds_alternative<sjtsk::PointFailure>(outcome));
    EXPECT_EQ(std::get<sjtsk::PointFailure>(outcome).Message, "Mimo základní mapy ČR");
}

// 1e4000 is too large for a double, yet it must be told as out of range and not as an unreadable
// number. The other two lines try the lower and the upper side.
TEST(HeightBoundsTest, HeightsBeyondTheBoundsAreOutOfRange) {
    for (const char* line : {"15 50 1e4000", "15 50 -6000000", "15 50 100000.5"}) {
        const sjtsk::PointOutcome outcome = sjtsk::ConvertLine(line, OptionsFor(Wgs84, Decimal));
        ASSERT_TRUE(std::holds_alternative<sjtsk::PointFailure>(outcome)) << line;
        EXPECT_EQ(std::get<sjtsk::PointFailure>(outcome).Message, "Hodnoty mimo povolený rozsah")
            << line;
    }
}

} // namespace

namespace {

// One point written over line after line gives, line by line, what a new point gives: nothing
// of one line (sheet names of merged sheets, counts, the height) stays for the next. Lines
// spread over Czechia and beyond, so that points off the map, on merged sheets and on several
// sheets of a series follow each other.
TEST(ConvertIntoOnePoint, GivesWhatANewPointGivesLineAfterLine) {
    const sjtsk::Options options = OptionsFor(Wgs84, Decimal);
    // Declared outside the loop on purpose: every line writes over what the line before left, a
    // failed line included.
    sjtsk::ConvertedPoint shared;
    // A fixed start gives the same sequence of numbers on every run, so a failure can be repeated.
    std::uint64_t state = 12345;
    const auto next = [&state](long double low, long double width) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift keeps the top 53 bits and 0x1p-53 scales them to 0 up to but not including 1,
        // so the result runs from `low` to `low + width`, for longitudes 11.8 to 19.1.
        return low + width * static_cast<long double>(state >> 11) * 0x1p-53L;
    };
    int converted = 0;
    int failed = 0;
    for (int k = 0; k < 3000; ++k) {
        const std::string line = trmap::FormatFixed(next(11.8L, 7.3L), 0, 9) + " " +
                                 trmap::FormatFixed(next(48.4L, 2.8L), 0, 9) + " " +
                                 trmap::FormatFixed(next(-100.0L, 1500.0L), 0, 3);
        // The fields are string_views and own no text, so `line` must stay alive and unchanged
        // until they are converted.
        std::vector<std::string_view> fields;
        sjtsk::SplitFieldViews(line, fields);
        const std::optional<sjtsk::PointFailure> failure =
            sjtsk::ConvertFieldViewsInto(shared, fields, options);
        const sjtsk::PointOutcome fresh = sjtsk::ConvertLine(line, options);
        SCOPED_TRACE(line);
        // The fresh conversion is the reference: both must fail with the same message, or both
        // must give a point.
        if (const auto* freshFailure = std::get_if<sjtsk::PointFailure>(&fresh)) {
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->Message, freshFailure->Message);
            ++failed;
            continue;
        }
        ASSERT_FALSE(failure.has_value()) << failure->Message;
        // Full rows are compared, as the sheet columns are where leftovers of an earlier line
        // would show.
        EXPECT_EQ(sjtsk::RowText(shared, true),
                  sjtsk::RowText(std::get<sjtsk::ConvertedPoint>(fresh), true));
        ++converted;
    }
    // The floors make sure that both branches were taken often; with too few of either kind the
    // test would pass without showing much.
    EXPECT_GT(converted, 2000);
    EXPECT_GT(failed, 100);
}

} // namespace
