#include "conversion/windows1250.h"

#include "geodesy/utf8_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace trmap {
namespace {

TEST(Utf8ToWindows1250, CzechAndSlovakLettersAndTheDegreeSign) {
    EXPECT_EQ(Utf8ToWindows1250("P\u0158EVOD ZEM\u011APISN\u00DDCH SOU\u0158ADNIC"), "P\xD8"
                                                                                     "EVOD ZEM\xCC"
                                                                                     "PISN\xDD"
                                                                                     "CH SOU\xD8"
                                                                                     "ADNIC");
    EXPECT_EQ(Utf8ToWindows1250("\u00E1\u010D\u010F\u00E9\u011B\u00ED\u0148\u00F3\u0159\u0161"
                                "\u0165\u00FA\u016F\u00FD\u017E"),
              "\xE1\xE8\xEF\xE9\xEC\xED\xF2\xF3\xF8\x9A\x9D\xFA\xF9\xFD\x9E");
    EXPECT_EQ(Utf8ToWindows1250("\u00C1\u010C\u010E\u00C9\u011A\u00CD\u0147\u00D3\u0158\u0160"
                                "\u0164\u00DA\u016E\u00DD\u017D"),
              "\xC1\xC8\xCF\xC9\xCC\xCD\xD2\xD3\xD8\x8A\x8D\xDA\xD9\xDD\x8E");
    // Slovak: a umlaut, l acute, l caron, o circumflex, r acute.
    EXPECT_EQ(Utf8ToWindows1250("\u00E4\u013A\u013E\u00F4\u0155\u00C4\u0139\u013D\u00D4\u0154"),
              "\xE4\xE5\xBE\xF4\xE0\xC4\xC5\xBC\xD4\xC0");
    EXPECT_EQ(Utf8ToWindows1250("50\u00B0"), "50\xB0");
}

TEST(Utf8ToWindows1250, AsciiUnchangedOtherCharactersBecomeQuestionMarks) {
    std::string ascii;
    for (int c = 0; c < 0x80; ++c) {
        ascii.push_back(static_cast<char>(c));
    }
    EXPECT_EQ(Utf8ToWindows1250(ascii), ascii);
    // Cyrillic, a CJK character, an emoji: not in the code page.
    EXPECT_EQ(Utf8ToWindows1250("\u0416\u4E2D\U0001F600"), "???");
    // Malformed UTF-8: a stray continuation byte, a truncated sequence, an overlong slash.
    EXPECT_EQ(Utf8ToWindows1250("a\x80z"), "a?z");
    EXPECT_EQ(Utf8ToWindows1250("a\xC5"), "a?");
    EXPECT_EQ(Utf8ToWindows1250("\xC0\xAF"), "??");
}

TEST(AppendWindows1250, StopsAtTheFirstCharacterItCannotWriteAndSaysWhich) {
    struct Case {
        std::string_view Utf8;
        std::string_view Written; // appended after "x" before the stop
        std::optional<std::size_t> Offset;
        char32_t CodePoint;
    };
    const Case cases[] = {
        {"\u010Cesk\u00E1",
         "x\xC8"
         "esk\xE1",
         std::nullopt, 0},
        {"ab\u0416cd", "xab", 2, 0x416},           // Cyrillic
        {"\u0159\U0001F600", "x\xF8", 2, 0x1F600}, // an emoji after r caron
        {"ok\xFF", "xok", 2, geodesy::InvalidUtf8},
        {"\xC5", "x", 0, geodesy::InvalidUtf8},
    };
    for (const Case& c : cases) {
        std::string bytes = "x";
        const std::optional<Unencodable> stop = AppendWindows1250(bytes, c.Utf8);
        EXPECT_EQ(bytes, c.Written);
        ASSERT_EQ(stop.has_value(), c.Offset.has_value());
        if (stop) {
            EXPECT_EQ(stop->Offset, *c.Offset);
            EXPECT_EQ(stop->CodePoint, c.CodePoint);
        }
    }
}

#ifdef _WIN32

// The character of a Windows-1250 byte in UTF-8, decoded by Windows itself, or nothing for a
// byte the code page leaves undefined (Windows passes those through as the C1 controls).
std::optional<std::string> SystemDecoded(unsigned char byte) {
    const char in[1] = {static_cast<char>(byte)};
    wchar_t wide[2] = {};
    if (MultiByteToWideChar(1250, MB_ERR_INVALID_CHARS, in, 1, wide, 2) != 1 ||
        (wide[0] >= 0x80 && wide[0] <= 0x9F)) {
        return std::nullopt;
    }
    char out[8] = {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, 1, out, sizeof out, nullptr, nullptr);
    return std::string(out, static_cast<std::size_t>(length));
}

#else

// The character of a Windows-1250 byte in UTF-8, decoded by the C library's iconv, or nothing
// for a byte the code page leaves undefined. Skips the test when iconv lacks the code page.
std::optional<std::string> SystemDecoded(unsigned char byte) {
    iconv_t toUtf8 = iconv_open("UTF-8", "WINDOWS-1250");
    if (toUtf8 == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("iconv has no WINDOWS-1250");
    }
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const bool decoded =
        iconv(toUtf8, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(toUtf8);
    return decoded ? std::optional(std::string(out, outPtr)) : std::nullopt;
}

#endif

// Every character of the code page, decoded by the system's converter, comes back as its byte.
TEST(Utf8ToWindows1250, AgreesWithTheSystemConverterOnTheWholeCodePage) {
    int mapped = 0;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        std::optional<std::string> utf8;
        try {
            utf8 = SystemDecoded(static_cast<unsigned char>(byte));
        } catch (const std::runtime_error& missing) {
            GTEST_SKIP() << missing.what();
        }
        if (!utf8) {
            continue;
        }
        ++mapped;
        EXPECT_EQ(Utf8ToWindows1250(*utf8), std::string(1, static_cast<char>(byte)))
            << "byte " << byte;
    }
    EXPECT_EQ(mapped, 123);
}

// Every byte reads as the system's converter reads it; the five it leaves undefined as U+FFFD.
TEST(AppendUtf8OfWindows1250, AgreesWithTheSystemConverterOnTheWholeCodePage) {
    for (int byte = 0; byte <= 0xFF; ++byte) {
        std::optional<std::string> expected;
        try {
            expected = byte < 0x80 ? std::string(1, static_cast<char>(byte))
                                   : SystemDecoded(static_cast<unsigned char>(byte));
        } catch (const std::runtime_error& missing) {
            GTEST_SKIP() << missing.what();
        }
        std::string utf8 = "x";
        AppendUtf8OfWindows1250(utf8, std::string(1, static_cast<char>(byte)));
        // Compared after the "x" rather than as "x" + expected: g++ 12 at -O3 warns of an
        // overlap that cannot happen in that concatenation (-Wrestrict).
        EXPECT_EQ(utf8.substr(1), expected.value_or("\uFFFD")) << "byte " << byte;
        EXPECT_EQ(utf8.front(), 'x') << "byte " << byte;
    }
    std::string utf8;
    AppendUtf8OfWindows1250(utf8, "Ko\xE8ka \x8Ailh\xE1");
    EXPECT_EQ(utf8, "Ko\u010Dka \u0160ilh\u00E1");
}

} // namespace
} // namespace trmap
