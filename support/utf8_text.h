#pragma once
// UTF-8 text: its code points one by one, and text from outside the program (a name, an ID, a
// file name) as a message shows it.
#include <cstddef>
#include <string>
#include <string_view>

namespace support {

// What NextCodePoint gives for bytes that are no UTF-8.
inline constexpr char32_t InvalidUtf8 = 0xFFFFFFFF;

// Decodes the UTF-8 sequence at `pos` and moves `pos` past it. A malformed sequence (a stray
// continuation byte, a truncated or overlong sequence, a surrogate, a value above U+10FFFF)
// gives InvalidUtf8 and moves on by one byte.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);

// True when every byte of `text` belongs to a well-formed UTF-8 sequence.
bool IsUtf8(std::string_view text);

// "U+0416", "U+1F600": the code point as Unicode names it, at least four hexadecimal digits.
std::string CodePointName(char32_t codePoint);

// How many characters of a name or an ID a message shows, and of a file name.
inline constexpr std::size_t ShownNameLength = 64;
inline constexpr std::size_t ShownPathLength = 1024;

// `text` as a message shows it, so that it cannot act on the terminal or hide in the line:
// control characters (C0, DEL, C1) and the invisible controls of text direction and line
// layout as "\u001B", bytes that are no UTF-8 as "\xFF", everything else as it is; cut after
// `length` characters (an escape counts as one) with "…".
std::string ShownText(std::string_view text, std::size_t length = ShownNameLength);

} // namespace support
