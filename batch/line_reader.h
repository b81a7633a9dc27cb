#pragma once
// Reading an input stream line by line with a bound on a line's length, as UTF-8 text.
#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace batch {

// Longest line kept, in bytes without its line end; a longer line is reported, not held.
inline constexpr std::size_t MaxLineBytes = 64 * 1024;

struct InputLine {
    long Number = 0;      // physical line number, from 1
    std::string Text;     // without its line end; empty when TooLong
    bool TooLong = false; // longer than MaxLineBytes; its bytes were dropped
};

// The encoding of an input, known from its first bytes.
enum class InputEncoding {
    Bytes,   // no byte-order mark: UTF-8, or Windows-1250 where ReadsWindows1250 says
    Utf8,    // a UTF-8 byte-order mark
    Utf16Le, // FF FE
    Utf16Be, // FE FF
};

// Splits the bytes of `in` into lines. LF, CR LF and a lone CR each end a line; a last line
// without a line end counts too. A byte-order mark at the very start is skipped: after a UTF-8
// one the input is UTF-8; after a UTF-16 one (as Windows Notepad saves "Unicode") it is UTF-16,
// little- or big-endian, and is read as UTF-8 chunk by chunk (a lone surrogate or an odd last
// byte reads as U+FFFD). Without a mark, and when `windows1250` is true, a line that is not
// UTF-8 is taken for Windows-1250 and read as UTF-8: a line that is UTF-8 stays as it is, so
// that the same file reads alike with and without --windows; Czech letters in Windows-1250
// almost never make UTF-8 by chance.
class LineReader {
public:
    explicit LineReader(std::istream& in, bool windows1250 = false);

    // The next line into `line`, reusing its storage; false at the end of the input.
    bool Next(InputLine& line);

    // True when the input broke down (not at its plain end).
    bool Failed() const { return In.bad(); }

    // Known after the first call of Next.
    InputEncoding Encoding() const { return Found; }

private:
    bool Refill();                          // false at the end of the input
    void Start();                           // reads the first chunk and its byte-order mark
    void DecodeUtf16(std::size_t rawBytes); // Raw's first rawBytes bytes to Buffer
    void AtEndOfLine();                     // a CR just read: eat the LF of a CR LF
    int PeekByte();                         // the next byte, or -1 at the end

    std::istream& In;
    bool Windows1250;
    std::vector<char> Buffer;   // UTF-8 bytes (or bytes without a mark) to split into lines
    std::vector<char> Raw;      // UTF-16 bytes as read, before decoding
    std::size_t RawKept = 0;    // an odd byte of UTF-16 left over at Raw's start
    char16_t HighSurrogate = 0; // the first half of a pair whose second half is still to come
    std::size_t Begin = 0;      // next unread byte of Buffer
    std::size_t End = 0;        // end of the bytes read into Buffer
    long LinesRead = 0;
    bool Started = false;
    InputEncoding Found = InputEncoding::Bytes;
    std::string Decoded; // a Windows-1250 line as UTF-8, before it replaces the line's text
};

} // namespace batch
