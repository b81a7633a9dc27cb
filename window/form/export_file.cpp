#include "window/form/export_file.h"

#include "conversion/windows1250.h"
#include "window/form/appendable_file.h"

namespace trmap::form {

namespace {

constexpr std::string_view LineEnd = "\r\n";

std::string FileLine(std::string_view utf8Line) {
    std::string bytes = Utf8ToWindows1250(utf8Line);
    bytes += LineEnd;
    return bytes;
}

// A line ends with LF, alone or after CR: after either the next line starts fresh.
bool EndsWithLineEnd(const AppendableFile& file, std::int64_t size) {
    return file.Read(size - 1, 1) == "\n";
}

// The header line counts whatever its line end, or when it is all the file holds.
bool BeginsWithLine(const AppendableFile& file, const std::string& text) {
    const std::string start = file.Read(0, text.size() + 1);
    return start.starts_with(text) &&
           (start.size() == text.size() || start.back() == '\r' || start.back() == '\n');
}

// The bytes that put `row` below what a file of `size` bytes holds.
std::string BytesToAppend(const AppendableFile& file, std::int64_t size,
                          std::string_view utf8Header, std::string_view utf8Row, FileStart start) {
    const std::string header = Utf8ToWindows1250(utf8Header);
    std::string bytes;
    if (size > 0 && !EndsWithLineEnd(file, size)) {
        bytes += LineEnd;
    }
    if (size == 0 || (start == FileStart::Keep && !BeginsWithLine(file, header))) {
        bytes += header;
        bytes += LineEnd;
    }
    bytes += FileLine(utf8Row);
    return bytes;
}

} // namespace

void ExportTextFile::AppendRow(std::string_view utf8Header, std::string_view utf8Row,
                               FileStart start) const {
    AppendableFile file(BoundName, start == FileStart::Replace);
    const std::int64_t size = file.Size();
    file.Append(BytesToAppend(file, size, utf8Header, utf8Row, start));
    file.Close();
}

std::string WithFullStop(std::string_view shown, std::string_view decimalSeparator) {
    if (decimalSeparator.empty() || decimalSeparator == ".") {
        return std::string(shown);
    }
    std::string text;
    text.reserve(shown.size());
    while (!shown.empty()) {
        if (shown.starts_with(decimalSeparator)) {
            text += '.';
            shown.remove_prefix(decimalSeparator.size());
        } else {
            text += shown.front();
            shown.remove_prefix(1);
        }
    }
    return text;
}

} // namespace trmap::form
