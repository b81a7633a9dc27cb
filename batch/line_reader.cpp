#include "batch/line_reader.h"

#include <algorithm>
#include <string_view>

namespace sjtsk {
namespace {

constexpr std::size_t ChunkBytes = 1 << 16;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

LineReader::LineReader(std::istream& in) : In(in), Buffer(ChunkBytes) {}

bool LineReader::Refill() {
    if (!In) {
        return false;
    }
    In.read(Buffer.data(), static_cast<std::streamsize>(Buffer.size()));
    Begin = 0;
    End = static_cast<std::size_t>(In.gcount());
    return End > 0;
}

int LineReader::PeekByte() {
    if (Begin == End && !Refill()) {
        return -1;
    }
    return static_cast<unsigned char>(Buffer[Begin]);
}

void LineReader::AtEndOfLine() {
    if (PeekByte() == '\n') {
        ++Begin;
    }
}

bool LineReader::Next(InputLine& line) {
    if (!Started) {
        Started = true;
        // The mark may reach over a chunk's end only on inputs of fewer than three bytes.
        if (PeekByte() == 0xEF && End - Begin >= ByteOrderMark.size() &&
            std::string_view(Buffer.data() + Begin, ByteOrderMark.size()) == ByteOrderMark) {
            Begin += ByteOrderMark.size();
        }
    }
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
            if (*stop == '\r') {
                AtEndOfLine();
            }
            break;
        }
    }
    return true;
}

} // namespace sjtsk
