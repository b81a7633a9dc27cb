/*
 * Checks how a field is quoted for CSV: on demand when its text calls for it, or always, whether
 * the text is appended to a line or already stands in it. Every case begins with "x,", so a
 * function that touches the earlier part of the line fails.
 */
#include "batch/csv_field.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(CsvFieldTest, QuotedOnlyWhenItHoldsAQuoteACommaOrALineEnd) {
    struct Case {
        std::string_view Text;
        std::string_view Field;
    };
    const Case cases[] = {
        {"ref-1", "ref-1"},
        {"PRAHA 3-7", "PRAHA 3-7"}, // blanks need no quotes
        {"", ""},
        {"a,b", "\"a,b\""},
        {"\"quoted\"", "\"\"\"quoted\"\"\""},
        {"15°00'00.00\"", "\"15°00'00.00\"\"\""},
        {"a\rb", "\"a\rb\""},
        {"a\nb", "\"a\nb\""},
        {"a;b", "a;b"},
    };
    for (const Case& c : cases) {
        std::string line = "x,";
        batch::AppendCsvField(line, c.Text);
        EXPECT_EQ(line, "x," + std::string(c.Field));
    }
}

TEST(CsvFieldTest, QuotedAlwaysOrFromAPlaceInTheLine) {
    const struct {
        std::string_view Text;
        std::string_view Field;
    } cases[] = {
        {"12", "\"12\""},
        {"", "\"\""},
        {"NM-33-02", "\"NM-33-02\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
    };
    for (const auto& c : cases) {
        std::string line = "x,";
        batch::AppendQuotedField(line, c.Text);
        EXPECT_EQ(line, "x," + std::string(c.Field));
        std::string appended = "x," + std::string(c.Text);
        // 2 is where the field starts, right after "x,".
        batch::QuoteFieldFrom(appended, 2);
        EXPECT_EQ(appended, line);
        // Quoted where it stands, with the rest of the line after it.
        std::string inside = "x," + std::string(c.Text) + ",\"rest\"";
        // The result is the place just past the quoted field: 12 stands at 2 to 4, and with its
        // quotes it ends at 6, the length of x,"12".
        EXPECT_EQ(batch::QuoteFieldAt(inside, 2, 2 + c.Text.size()), line.size());
        EXPECT_EQ(inside, line + ",\"rest\"");
    }
}

} // namespace
