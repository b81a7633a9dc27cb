#include "batch/line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using batch::InputEncoding;
using Lines = std::vector<std::string>;

// Each line of `input`, read with or without --windows; a too-long line as "<too long>".
Lines ReadLines(const std::string& input, bool windows, InputEncoding* encoding = nullptr) {
    std::istringstream in(input);
    batch::LineReader reader(in, windows);
    Lines lines;
    batch::InputLine line;
    while (reader.Next(line)) {
        EXPECT_EQ(line.Number, static_cast<long>(lines.size()) + 1);
        lines.push_back(line.TooLong ? "<too long>" : line.Text);
    }
    if (encoding != nullptr) {
        *encoding = reader.Encoding();
    }
    return lines;
}

// UTF-16 of `text` (BMP characters given as UTF-16 code units) with its byte-order mark.
std::string Utf16(std::u16string_view text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

struct ReadCase {
    const char* Name;
    std::string Input;
    bool Windows;
    InputEncoding Encoding;
    Lines Expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.Name;
}

class LineReaderTest : public testing::TestWithParam<ReadCase> {};

TEST_P(LineReaderTest, ReadsTheLinesAsUtf8) {
    const ReadCase& c = GetParam();
    InputEncoding encoding{};
    EXPECT_EQ(ReadLines(c.Input, c.Windows, &encoding), c.Expected);
    EXPECT_EQ(encoding, c.Encoding);
}

const std::u16string CzechUtf16 = u"Kříž;14,4;50\r\nŽďár 15 50\r\n";
const Lines CzechLines = {"Kříž;14,4;50", "Žďár 15 50"};

INSTANTIATE_TEST_SUITE_P(
    Encodings, LineReaderTest,
    testing::Values(
        ReadCase{"Utf8", "Kříž 15 50\n15 50", false, InputEncoding::Bytes, {"Kříž 15 50", "15 50"}},
        ReadCase{
            "Utf8Mark", "\xEF\xBB\xBFKříž 15 50\r\n", false, InputEncoding::Utf8, {"Kříž 15 50"}},
        // A mark inside the input, or a part of one, is no mark.
        ReadCase{"HalfAMark",
                 "\xEF\xBB"
                 "15\n",
                 false,
                 InputEncoding::Bytes,
                 {"\xEF\xBB"
                  "15"}},
        ReadCase{"Utf16Le", Utf16(CzechUtf16, true), false, InputEncoding::Utf16Le, CzechLines},
        ReadCase{"Utf16Be", Utf16(CzechUtf16, false), false, InputEncoding::Utf16Be, CzechLines},
        // With --windows too: after a mark the input is what the mark says.
        ReadCase{"Utf16LeWindows", Utf16(CzechUtf16, true), true, InputEncoding::Utf16Le,
                 CzechLines},
        ReadCase{"Utf8MarkWindows", "\xEF\xBB\xBF\xC5\xBD\n", true, InputEncoding::Utf8, {"Ž"}},
        // A pair of surrogates is one character; a lone one, or an odd last byte, is U+FFFD.
        ReadCase{"Utf16Pair",
                 Utf16(u"P\xD83D\xDE00\n", true),
                 false,
                 InputEncoding::Utf16Le,
                 {"P\U0001F600"}},
        ReadCase{"Utf16LoneSurrogates",
                 Utf16(u"a\xD83D"
                       "b\xDE00"
                       "c\xD83D",
                       true),
                 false,
                 InputEncoding::Utf16Le,
                 {"a\uFFFDb\uFFFDc\uFFFD"}},
        ReadCase{"Utf16OddByte",
                 Utf16(u"15\n5", false) + "0",
                 false,
                 InputEncoding::Utf16Be,
                 {"15", "5\uFFFD"}},
        ReadCase{"Utf16MarkOnly", "\xFF\xFE", false, InputEncoding::Utf16Le, {}},
        // Windows-1250 bytes: with --windows, read as such line by line; a line that is UTF-8
        // stays UTF-8; without --windows the bytes stay as they are.
        ReadCase{"Windows1250", "K\xF8\xED\x9E;14,4;50\r\n\x8E\xEF\xE1r 15 50\r\n", true,
                 InputEncoding::Bytes, CzechLines},
        ReadCase{"Windows1250Mixed",
                 "K\xF8\xED\x9E 15 50\nŽďár 15 50\n\x81\n",
                 true,
                 InputEncoding::Bytes,
                 {"Kříž 15 50", "Žďár 15 50", "\uFFFD"}},
        ReadCase{"Windows1250WithoutTheOption",
                 "K\xF8\xED\x9E 15 50\n",
                 false,
                 InputEncoding::Bytes,
                 {"K\xF8\xED\x9E 15 50"}}));

// Chunk by chunk: a pair split between two reads is still one character, and the UTF-16 lines
// are what the UTF-8 ones are, however long.
TEST(LineReaderTest, Utf16ReadsAcrossItsChunks) {
    std::u16string text(32766, u'a'); // the first read ends after these and the mark
    text += u"\xD83D\xDE00\n";
    text += std::u16string(100000, u'b') + u"\r\n15 50";
    const Lines lines = ReadLines(Utf16(text, true), false);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], std::string(32766, 'a') + "\U0001F600");
    EXPECT_EQ(lines[1], "<too long>");
    EXPECT_EQ(lines[2], "15 50");
}

} // namespace
