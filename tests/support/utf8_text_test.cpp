#include "support/utf8_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace support {
namespace {

// The code points NextCodePoint reads from a text, one call at a time.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    std::size_t pos = 0;
    while (pos < text.size()) {
        points.push_back(NextCodePoint(text, pos));
    }
    return points;
}

TEST(NextCodePoint, ReadsEachLengthAndStepsOverMalformedBytesOneByOne) {
    struct Case {
        std::string_view Text;
        std::vector<char32_t> Expected;
    };
    const Case cases[] = {
        {"a", {U'a'}},
        {"\u00B0", {0xB0}},                       // two bytes: the degree sign
        {"\u0158", {0x158}},                      // two bytes: R caron
        {"\u20AC", {0x20AC}},                     // three bytes: the euro sign
        {"\U0001F600", {0x1F600}},                // four bytes
        {"a\x80z", {U'a', InvalidUtf8, U'z'}},    // a stray continuation byte
        {"\xC5", {InvalidUtf8}},                  // a sequence cut short at the end
        {"\xC5z", {InvalidUtf8, U'z'}},           // a lead byte without its continuation
        {"\xC0\xAF", {InvalidUtf8, InvalidUtf8}}, // an overlong slash
        {"\xED\xA0\x80", {InvalidUtf8, InvalidUtf8, InvalidUtf8}},                  // a surrogate
        {"\xF4\x90\x80\x80", {InvalidUtf8, InvalidUtf8, InvalidUtf8, InvalidUtf8}}, // > U+10FFFF
        {"\xFF", {InvalidUtf8}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodePoints(c.Text), c.Expected) << testing::PrintToString(std::string(c.Text));
        EXPECT_EQ(IsUtf8(c.Text),
                  c.Expected.end() == std::find(c.Expected.begin(), c.Expected.end(), InvalidUtf8));
    }
}

TEST(ShownText, EscapesWhatCouldActOnATerminalOrHideAndKeepsLetters) {
    struct Case {
        std::string_view Text;
        std::string_view Shown;
    };
    const Case cases[] = {
        {"PRAHA 3-7", "PRAHA 3-7"},
        {"\u010Cesk\u00FD Brod", "\u010Cesk\u00FD Brod"},
        {"\x1B[31mX", "\\u001B[31mX"}, // an escape sequence of the terminal
        {"a\tb\r\nc", "a\\u0009b\\u000D\\u000Ac"},
        {"\x7F", "\\u007F"}, // DEL
        {"\xC2\x9B"
         "2J",
         "\\u009B2J"}, // the C1 control sequence introducer
        {"abc\xE2\x80\xAE"
         "gpj.exe",
         "abc\\u202Egpj.exe"}, // a right-to-left override
        {"\xE2\x80\x8B"
         "hidden",
         "\\u200Bhidden"},             // a zero-width space
        {"\xEF\xBB\xBFx", "\\uFEFFx"}, // a byte-order mark
        {"ab\xFF", "ab\\xFF"},         // a byte that is no UTF-8
        {"\xC5z", "\\xC5z"},           // a sequence cut short
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownText(c.Text), c.Shown) << testing::PrintToString(std::string(c.Text));
    }
}

TEST(ShownText, CutsAfterTheLengthCountingCharactersAndEscapesAsOne) {
    EXPECT_EQ(ShownText("abcdef", 6), "abcdef");
    EXPECT_EQ(ShownText("abcdefg", 6), "abcdef\u2026");
    EXPECT_EQ(ShownText("\u0159\u0159\u0159\u0159", 3), "\u0159\u0159\u0159\u2026");
    EXPECT_EQ(ShownText("\x1B\x1B\x1B\x1B", 2), "\\u001B\\u001B\u2026");
    EXPECT_EQ(ShownText(std::string(128 * 1024, 'x')),
              std::string(ShownNameLength, 'x') + "\u2026");
    EXPECT_EQ(ShownText(std::string(2000, 'p'), ShownPathLength),
              std::string(ShownPathLength, 'p') + "\u2026");
}

TEST(CodePointName, AtLeastFourHexadecimalDigits) {
    EXPECT_EQ(CodePointName(0x41), "U+0041");
    EXPECT_EQ(CodePointName(0x416), "U+0416");
    EXPECT_EQ(CodePointName(0xFFFF), "U+FFFF");
    EXPECT_EQ(CodePointName(0x1F600), "U+1F600");
    EXPECT_EQ(CodePointName(0x10FFFF), "U+10FFFF");
}

} // namespace
} // namespace support
