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

// Calls add(field) for every field, in order.
template <class Add> void SplitAt(std::string_view line, char separator, Add add) {
    while (true) {
        const std::size_t end = line.find(separator);
        add(Trimmed(line.substr(0, end)));
        if (end == std::string_view::npos) {
            return;
        }
        line.remove_prefix(end + 1);
    }
}

template <class Add> void SplitAtBlanks(std::string_view line, Add add) {
    std::size_t start = line.find_first_not_of(Blanks);
    while (start != std::string_view::npos) {
        const std::size_t end = line.find_first_of(Blanks, start);
        add(line.substr(start, end - start));
        start = line.find_first_not_of(Blanks, end);
    }
}

template <class Add> void ForEachField(std::string_view line, Add add) {
    if (line.find(';') != std::string_view::npos) {
        SplitAt(line, ';', add);
    } else if (line.find(',') != std::string_view::npos) {
        SplitAt(line, ',', add);
    } else {
        SplitAtBlanks(line, add);
    }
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
    std::vector<std::string> fields;
    ForEachField(line, [&fields](std::string_view field) { fields.emplace_back(field); });
    return fields;
}

void SplitFieldViews(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    ForEachField(line, [&fields](std::string_view field) { fields.push_back(field); });
}

} // namespace sjtsk
