#pragma once
// Reading an input stream line by line with a bound on a line's length.
#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace sjtsk {

// Longest line kept, in bytes without its line end; a longer line is reported, not held.
inline constexpr std::size_t MaxLineBytes = 64 * 1024;

struct InputLine {
    long Number = 0;      // physical line number, from 1
    std::string Text;     // without its line end; empty when TooLong
    bool TooLong = false; // longer than MaxLineBytes; its bytes were dropped
};

// Splits the bytes of `in` into lines. LF, CR LF and a lone CR each end a line; a last line
// without a line end counts too. A UTF-8 byte-order mark at the very start is skipped.
class LineReader {
public:
    explicit LineReader(std::istream& in);

    // The next line into `line`, reusing its storage; false at the end of the input.
    bool Next(InputLine& line);

    // True when the input broke down (not at its plain end).
    bool Failed() const { return In.bad(); }

private:
    bool Refill();      // false at the end of the input
    void AtEndOfLine(); // a CR just read: eat the LF of a CR LF
    int PeekByte();     // the next byte, or -1 at the end

    std::istream& In;
    std::vector<char> Buffer;
    std::size_t Begin = 0; // next unread byte of Buffer
    std::size_t End = 0;   // end of the bytes read into Buffer
    long LinesRead = 0;
    bool Started = false;
};

} // namespace sjtsk
