/*
 * Converts text between UTF-8 and Windows-1250 through one constant table, indexed directly
 * towards UTF-8 and searched linearly the other way. AppendWindows1250 does the encoding, one code
 * point at a time, and stops at the first it cannot write. AppendWindows1250Replacing restarts it
 * behind each stop, and Utf8ToWindows1250 wraps that for a new string.
 */
#include "conversion/windows1250.h"

#include "support/utf8_text.h"

#include <array>
#include <cstdint>

namespace trmap {

namespace {

// Unicode code point of each byte 0x80..0xFF of Windows-1250; 0 where the code page has none.
// Source: Microsoft's code page 1250, checked against glibc's iconv by
// tests/fuzz/windows1250_fuzz.cpp.
// clang-format off
constexpr std::array<char16_t, 128> UpperHalf = {
    0x20AC,      0, 0x201A,      0, 0x201E, 0x2026, 0x2020, 0x2021,      0, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 0x80
         0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,      0, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 0x90
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // 0xA0
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // 0xB0
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // 0xC0
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // 0xD0
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // 0xE0
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // 0xF0
};
// clang-format on

constexpr char Unmapped = '?';

// The byte of a code point, or nothing when the code page lacks it.
std::optional<char> ByteOf(char32_t codePoint) {
    // ASCII is the same in both encodings, so the table starts at byte 0x80: U+0160, at index 10,
    // gives 0x8A.
    if (codePoint < 0x80) {
        return static_cast<char>(codePoint);
    }
    for (std::size_t i = 0; i < UpperHalf.size(); ++i) {
        if (UpperHalf[i] != 0 && UpperHalf[i] == codePoint) {
            return static_cast<char>(0x80 + i);
        }
    }
    return std::nullopt;
}

constexpr char16_t ReplacementCharacter = 0xFFFD;

// The two or three UTF-8 bytes of a code point from U+0080 to U+FFFF.
void AppendUtf8(std::string& utf8, char16_t codePoint) {
    // Two bytes carry 11 bits, three carry 16: U+0160 becomes C5 A0, U+20AC becomes E2 82 AC.
    if (codePoint < 0x800) {
        utf8.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    } else {
        utf8.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        utf8.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    }
    utf8.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
}

} // namespace

std::optional<Unencodable> AppendWindows1250(std::string& bytes, std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // NextCodePoint moves pos past the character, so its start is kept for the report.
        const std::size_t start = pos;
        const char32_t codePoint = support::NextCodePoint(utf8, pos);
        const std::optional<char> byte =
            codePoint == support::InvalidUtf8 ? std::nullopt : ByteOf(codePoint);
        if (!byte) {
            return Unencodable{start, codePoint};
        }
        bytes.push_back(*byte);
    }
    return std::nullopt;
}

std::size_t AppendWindows1250Replacing(std::string& bytes, std::string_view utf8) {
    std::size_t replaced = 0;
    // Each pass appends the run up to the next stop; an empty result means the rest went through.
    while (const std::optional<Unencodable> stop = AppendWindows1250(bytes, utf8)) {
        bytes.push_back(Unmapped);
        ++replaced;
        // Offset counts from the start of the current, already shortened view. Decoding there
        // again finds the character's length: with U+2603 after one letter, next goes from 1 to 4.
        std::size_t next = stop->Offset;
        support::NextCodePoint(utf8, next);
        utf8.remove_prefix(next);
    }
    return replaced;
}

std::string Utf8ToWindows1250(std::string_view utf8) {
    std::string bytes;
    // Enough for the whole result: each character takes at least one byte of UTF-8 and yields
    // exactly one.
    bytes.reserve(utf8.size());
    AppendWindows1250Replacing(bytes, utf8);
    return bytes;
}

void AppendUtf8OfWindows1250(std::string& utf8, std::string_view bytes) {
    for (const char byte : bytes) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the ASCII test
        // below.
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            utf8.push_back(byte);
        } else {
            const char16_t codePoint = UpperHalf[code - 0x80];
            // A 0 entry passed on would come out as C0 80, which is not valid UTF-8.
            AppendUtf8(utf8, codePoint != 0 ? codePoint : ReplacementCharacter);
        }
    }
}

} // namespace trmap
