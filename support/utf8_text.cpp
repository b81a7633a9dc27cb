/*
 * Decodes UTF-8 one code point at a time, and on that decoder builds a validity check and the
 * escaped form in which messages show outside text. NextCodePoint alone judges whether bytes are
 * well formed; IsUtf8 and ShownText call it in a loop with a position that it moves by at least
 * one byte, so both loops end on malformed text too.
 */
#include "support/utf8_text.h"

namespace support {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// C0 and C1 controls, DEL, and the characters that steer text direction or end a line without
// being seen: zero-width marks, the line and paragraph separators, the bidirectional embeddings,
// overrides and isolates, the byte-order mark.
bool IsHidden(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

void AppendHex(std::string& text, std::string_view prefix, char32_t value, int digits) {
    constexpr char hex[] = "0123456789ABCDEF";
    text += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        text += hex[(value >> shift) & 0xF];
    }
}

} // namespace

// `pos` must be below the size of `utf8`, as the lead byte is read without a check.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        ++pos;
        return InvalidUtf8;
    }
    if (pos + length > utf8.size()) {
        ++pos;
        return InvalidUtf8;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[pos + i]);
        if (!IsContinuation(byte)) {
            ++pos;
            return InvalidUtf8;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    // `smallest` catches overlong forms: C0 80 decodes to 0, below the 0x80 that a two-byte
    // sequence must reach.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return InvalidUtf8;
    }
    pos += length;
    return value;
}

bool IsUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (NextCodePoint(text, pos) == InvalidUtf8) {
            return false;
        }
    }
    return true;
}

std::string CodePointName(char32_t codePoint) {
    std::string name;
    AppendHex(name, "U+", codePoint, codePoint > 0xFFFFF ? 6 : (codePoint > 0xFFFF ? 5 : 4));
    return name;
}

std::string ShownText(std::string_view text, std::size_t length) {
    std::string shown;
    std::size_t characters = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Tested before decoding, so text of exactly `length` characters gets no ellipsis.
        if (characters == length) {
            return shown + "…";
        }
        const std::size_t start = pos;
        const char32_t c = NextCodePoint(text, pos);
        if (c == InvalidUtf8) {
            // A malformed sequence moved `pos` by one, so one byte is shown and decoding resumes
            // at the next.
            AppendHex(shown, "\\x", static_cast<unsigned char>(text[start]), 2);
        } else if (IsHidden(c)) {
            // Four digits suffice, as the highest code point IsHidden accepts is U+FEFF.
            AppendHex(shown, "\\u", c, 4);
        } else {
            shown.append(text.substr(start, pos - start));
        }
        ++characters;
    }
    return shown;
}

} // namespace support
