/*
 * Cuts a byte stream into numbered lines of UTF-8 text while holding one chunk at a time. The
 * first call of Next runs Start, which fixes the encoding for the whole input; after that PeekByte
 * calls Refill whenever Begin reaches End. UTF-16 goes through Raw and DecodeUtf16 into Buffer, so
 * the splitting in Next sees the same kind of bytes for every encoding. Halves of characters cut
 * by a chunk's end wait in RawKept and HighSurrogate for the next chunk.
 */
#include "batch/line_reader.h"

#include "conversion/windows1250.h"
#include "support/utf8_text.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace batch {
namespace {

constexpr std::size_t ChunkBytes = 1 << 16;
// A chunk of UTF-16 (ChunkBytes / 2 units) takes at most 3 UTF-8 bytes a unit.
constexpr std::size_t DecodedChunkBytes = 3 * ChunkBytes / 2 + 8;
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeMark = "\xFF\xFE";
constexpr std::string_view Utf16BeMark = "\xFE\xFF";
constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Writes the UTF-8 bytes of `codePoint` (not a surrogate) at `out`; returns how many.
std::size_t PutUtf8(char* out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out[0] = static_cast<char>(codePoint);
        return 1;
    }
    if (codePoint < 0x800) {
        out[0] = static_cast<char>(0xC0 | (codePoint >> 6));
        out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 2;
    }
    if (codePoint < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (codePoint >> 12));
        out[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (codePoint >> 18));
    out[1] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 4;
}

bool StartsWith(const std::vector<char>& bytes, std::size_t count, std::string_view mark) {
    return count >= mark.size() && std::string_view(bytes.data(), mark.size()) == mark;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

} // namespace

LineReader::LineReader(std::istream& in, bool windows1250)
    : In(in), Windows1250(windows1250), Buffer(ChunkBytes) {}

void LineReader::Start() {
    Started = true;
    In.read(Buffer.data(), static_cast<std::streamsize>(ChunkBytes));
    End = static_cast<std::size_t>(In.gcount());
    // A mark may reach over a chunk's end only on inputs shorter than it.
    if (StartsWith(Buffer, End, Utf8Mark)) {
        Found = InputEncoding::Utf8;
        Begin = Utf8Mark.size();
    } else if (StartsWith(Buffer, End, Utf16LeMark) || StartsWith(Buffer, End, Utf16BeMark)) {
        // The two UTF-16 marks differ in their first byte, so that byte alone tells them apart.
        Found = Buffer[0] == Utf16LeMark[0] ? InputEncoding::Utf16Le : InputEncoding::Utf16Be;
        // The bytes after the mark move to Raw before Buffer is overwritten with their decoded
        // form; Raw then gets its full size, because Refill reads into it up to ChunkBytes.
        Raw.assign(Buffer.begin() + 2, Buffer.begin() + static_cast<std::ptrdiff_t>(End));
        Raw.resize(ChunkBytes);
        Buffer.resize(DecodedChunkBytes);
        DecodeUtf16(End - 2);
    }
}

void LineReader::DecodeUtf16(std::size_t rawBytes) {
    Begin = 0;
    End = 0;
    const bool littleEndian = Found == InputEncoding::Utf16Le;
    std::size_t i = 0;
    for (; i + 1 < rawBytes; i += 2) {
        const auto first = static_cast<unsigned char>(Raw[i]);
        const auto second = static_cast<unsigned char>(Raw[i + 1]);
        const char32_t unit = littleEndian ? (second << 8 | first) : (first << 8 | second);
        if (HighSurrogate != 0) {
            // Taken out at once, so that a high half is used for one unit at most, whether or not
            // its low half follows.
            const char32_t high = std::exchange(HighSurrogate, 0);
            if (IsLowSurrogate(unit)) {
                // Units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                End += PutUtf8(Buffer.data() + End,
                               0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
                continue;
            }
            // The lone high half is replaced and the current unit still handled below. A half
            // carried over from the last chunk adds 3 bytes to the 98304 a full chunk can take;
            // the 8 spare bytes of DecodedChunkBytes cover that.
            End += PutUtf8(Buffer.data() + End, ReplacementCharacter);
        }
        if (IsHighSurrogate(unit)) {
            HighSurrogate = static_cast<char16_t>(unit);
        } else {
            End += PutUtf8(Buffer.data() + End, IsLowSurrogate(unit) ? ReplacementCharacter : unit);
        }
    }
    RawKept = rawBytes - i; // 0 or 1
    if (RawKept != 0) {
        Raw[0] = Raw[i];
    }
}

bool LineReader::Refill() {
    Begin = 0;
    End = 0;
    if (Found != InputEncoding::Utf16Le && Found != InputEncoding::Utf16Be) {
        if (In) {
            In.read(Buffer.data(), static_cast<std::streamsize>(ChunkBytes));
            End = static_cast<std::size_t>(In.gcount());
        }
        return End > 0;
    }
    // A chunk may decode to nothing, such as a single byte or a high half, so reading goes on
    // until there is text or the stream ends.
    while (End == 0 && In) {
        In.read(Raw.data() + RawKept, static_cast<std::streamsize>(ChunkBytes - RawKept));
        DecodeUtf16(RawKept + static_cast<std::size_t>(In.gcount()));
    }
    if (End == 0) {
        // At the end: half a pair, or half a unit, stands for a character that is not there.
        if (std::exchange(HighSurrogate, 0) != 0) {
            End += PutUtf8(Buffer.data() + End, ReplacementCharacter);
        }
        // The exchanges clear what was pending, so a further call at the end finds nothing and
        // returns false.
        if (std::exchange(RawKept, 0) != 0) {
            End += PutUtf8(Buffer.data() + End, ReplacementCharacter);
        }
    }
    return End > 0;
}

int LineReader::PeekByte() {
    if (Begin == End && !Refill()) {
        return -1;
    }
    // Through unsigned char, or a byte 0xFF would read as the -1 of the end.
    return static_cast<unsigned char>(Buffer[Begin]);
}

void LineReader::AtEndOfLine() {
    if (PeekByte() == '\n') {
        ++Begin;
    }
}

bool LineReader::Next(InputLine& line) {
    if (!Started) {
        Start();
    }
    // Asked before a line is counted: "a\n" is one line, with no empty second one after it.
    if (PeekByte() < 0) {
        return false;
    }
    line.Number = ++LinesRead;
    line.Text.clear();
    line.TooLong = false;
    while (PeekByte() >= 0) {
        const char* from = Buffer.data() + Begin;
        const char* to = Buffer.data() + End;
        const char* stop = std::find_if(from, to, [](char c) { return c == '\n' || c == '\r'; });
        const auto length = static_cast<std::size_t>(stop - from);
        // Tested before appending, so Text never grows past the bound here: 65536 bytes are kept,
        // 65537 are not. The rest of a dropped line is still read through to its end, which keeps
        // the next line's number right.
        if (!line.TooLong && line.Text.size() + length > MaxLineBytes) {
            line.TooLong = true;
            line.Text.clear();
            line.Text.shrink_to_fit();
        }
        if (!line.TooLong) {
            line.Text.append(from, length);
        }
        Begin += length;
        if (stop != to) {
            ++Begin;
            // AtEndOfLine may refill Buffer when the CR was its last byte, so from, to and stop
            // must not be used after it.
            if (*stop == '\r') {
                AtEndOfLine();
            }
            break;
        }
    }
    // Judged on the whole line, since a chunk's end may cut a UTF-8 character in two. The text may
    // grow past MaxLineBytes here, as the bound was applied to the bytes before decoding.
    if (Windows1250 && Found == InputEncoding::Bytes && !IsAscii(line.Text) &&
        !support::IsUtf8(line.Text)) {
        Decoded.clear();
        trmap::AppendUtf8OfWindows1250(Decoded, line.Text);
        // Swapped, not copied, so that both strings keep storage for later lines.
        std::swap(line.Text, Decoded);
    }
    return true;
}

} // namespace batch
