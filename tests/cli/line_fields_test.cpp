#include "cli/line_fields.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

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
    EXPECT_EQ(sjtsk::SplitFields(GetParam().Line), GetParam().Expected);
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
        EXPECT_TRUE(sjtsk::IsSkippedLine(line)) << '"' << line << '"';
    }
    for (const char* line : {"15 50", " 15 # 50", "x", ";", ","}) {
        EXPECT_FALSE(sjtsk::IsSkippedLine(line)) << '"' << line << '"';
    }
}

TEST(CarriageReturnTest, OneTrailingCarriageReturnGoes) {
    EXPECT_EQ(sjtsk::WithoutCarriageReturn("15 50\r"), "15 50");
    EXPECT_EQ(sjtsk::WithoutCarriageReturn("15 50"), "15 50");
    EXPECT_EQ(sjtsk::WithoutCarriageReturn("\r"), "");
    EXPECT_EQ(sjtsk::WithoutCarriageReturn("15\r50"), "15\r50");
}

} // namespace
