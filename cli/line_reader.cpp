/*
 * Reads the input in chunks and cuts lines out of them, so a line may span several chunks. Bytes
 * between begin_ and end_ are still unread; a refill overwrites the buffer and therefore happens
 * only when the two meet.
 */
#include "cli/line_reader.h"

#include <algorithm>
#include <string_view>

namespace sjtsk {
namespace {

constexpr std::size_t ChunkBytes = 1 << 16;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

LineReader::LineReader(std::istream& in) : in_(in), buffer_(ChunkBytes) {}

bool LineReader::Refill() {
    if (!in_) {
        return false;
    }
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    begin_ = 0;
    // A short last read puts the stream in a failed state but still delivers its bytes; the next
    // call then returns false.
    end_ = static_cast<std::size_t>(in_.gcount());
    return end_ > 0;
}

int LineReader::PeekByte() {
    if (begin_ == end_ && !Refill()) {
        return -1;
    }
    // Through unsigned char, byte 0xFF gives 255 and is not taken for the -1 of the end.
    return static_cast<unsigned char>(buffer_[begin_]);
}

void LineReader::AtEndOfLine() {
    if (PeekByte() == '\n') {
        ++begin_;
    }
}

bool LineReader::Next(InputLine& line) {
    if (!started_) {
        started_ = true;
        // The mark may reach over a chunk's end only on inputs of fewer than three bytes.
        if (PeekByte() == 0xEF && end_ - begin_ >= ByteOrderMark.size() &&
            std::string_view(buffer_.data() + begin_, ByteOrderMark.size()) == ByteOrderMark) {
            begin_ += ByteOrderMark.size();
        }
    }
    if (PeekByte() < 0) {
        return false;
    }
    line.Number = ++number_;
    line.Text.clear();
    line.TooLong = false;
    while (PeekByte() >= 0) {
        const char* from = buffer_.data() + begin_;
        const char* to = buffer_.data() + end_;
        const char* stop = std::find_if(from, to, [](char c) { return c == '\n' || c == '\r'; });
        const auto length = static_cast<std::size_t>(stop - from);
        // Tested before appending: 65,000 bytes held and 600 more exceed 65,536. The loop then
        // runs on to the line's end, storing nothing, so the next call starts at a fresh line.
        if (!line.TooLong && line.Text.size() + length > MaxLineBytes) {
            line.TooLong = true;
            line.Text.clear();
            line.Text.shrink_to_fit();
        }
        if (!line.TooLong) {
            line.Text.append(from, length);
        }
        begin_ += length;
        if (stop != to) {
            ++begin_;
            if (*stop == '\r') {
                AtEndOfLine();
            }
            break;
        }
    }
    return true;
}

} // namespace sjtsk
