#include "cli/line_fields.h"

namespace sjtsk {
namespace {

constexpr std::string_view Blanks = " \t";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

std::vector<std::string> SplitAt(std::string_view line, char separator) {
    std::vector<std::string> fields;
    while (true) {
        const std::size_t end = line.find(separator);
        fields.emplace_back(Trimmed(line.substr(0, end)));
        if (end == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(end + 1);
    }
}

std::vector<std::string> SplitAtBlanks(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = line.find_first_not_of(Blanks);
    while (start != std::string_view::npos) {
        const std::size_t end = line.find_first_of(Blanks, start);
        fields.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(Blanks, end);
    }
    return fields;
}

} // namespace

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

bool IsSkippedLine(std::string_view line) {
    const std::string_view content = Trimmed(line);
    return content.empty() || content.front() == '#';
}

std::vector<std::string> SplitFields(std::string_view line) {
    if (line.find(';') != std::string_view::npos) {
        return SplitAt(line, ';');
    }
    if (line.find(',') != std::string_view::npos) {
        return SplitAt(line, ',');
    }
    return SplitAtBlanks(line);
}

} // namespace sjtsk
