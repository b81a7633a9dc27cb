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
    bool Failed() const { return in_.bad(); }

private:
    bool Refill();        // false at the end of the input
    void AtEndOfLine();   // a CR just read: eat the LF of a CR LF
    int PeekByte();       // the next byte, or -1 at the end

    std::istream& in_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // next unread byte of buffer_
    std::size_t end_ = 0;   // end of the bytes read into buffer_
    long number_ = 0;
    bool started_ = false;
};

} // namespace sjtsk
