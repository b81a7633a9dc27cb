/*
 * Cuts a line into fields without copying characters. One routine picks the separator and hands
 * each field as a view to a callback, so the string and the view forms split by the same rules.
 * The views stay valid as long as the characters of the line do.
 */
#include "cli/line_fields.h"

namespace sjtsk {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) {
        ++first;
    }
    std::size_t last = text.size();
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

// Calls add(field) for every field, in order.
template <class Add> void SplitAt(std::string_view line, char separator, Add add) {
    while (true) {
        const std::size_t end = line.find(separator);
        // Without a further separator `end` is npos and substr takes the whole rest. The field is
        // added before the test, so "15;50;" gives a third, empty field and an empty text gives
        // one.
        add(Trimmed(line.substr(0, end)));
        if (end == std::string_view::npos) {
            return;
        }
        line.remove_prefix(end + 1);
    }
}

template <class Add> void SplitAtBlanks(std::string_view line, Add add) {
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        // Tested after the blanks are skipped, so trailing blanks add no field.
        if (i == line.size()) {
            return;
        }
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) {
            ++i;
        }
        add(line.substr(start, i - start));
    }
}

template <class Add> void ForEachField(std::string_view line, Add add) {
    // The semicolon is looked for first, which lets decimal commas through: "15,5;49,9" gives
    // "15,5" and "49,9".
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
