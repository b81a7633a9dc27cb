#pragma once
// UTF-8 text to the bytes of the Windows-1250 code page, and those bytes back to UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace trmap {

// The first character of a text that Windows-1250 cannot write: where its bytes start in the
// UTF-8 text, and its code point, or support::InvalidUtf8 for bytes that are no UTF-8.
struct Unencodable {
    std::size_t Offset;
    char32_t CodePoint;
};

// Appends the Windows-1250 bytes of `utf8` to `bytes`. At the first character the code page
// lacks, or the first byte that is no UTF-8, it stops and says which: `bytes` then holds the
// part before it.
std::optional<Unencodable> AppendWindows1250(std::string& bytes, std::string_view utf8);

// Every character that the code page lacks, and every byte that is no UTF-8, becomes '?'.
std::string Utf8ToWindows1250(std::string_view utf8);
// The same appended to `bytes`; returns how many '?' stand for such characters and bytes.
std::size_t AppendWindows1250Replacing(std::string& bytes, std::string_view utf8);

// Appends the UTF-8 text of the Windows-1250 `bytes` to `utf8`. The five bytes the code page
// leaves unassigned (0x81, 0x83, 0x88, 0x90, 0x98) become U+FFFD, the replacement character.
void AppendUtf8OfWindows1250(std::string& utf8, std::string_view bytes);

} // namespace trmap
