/*
 * Quotes fields of a comma-separated line, either while appending them or in place, where one
 * insertion makes room and a backward pass spreads the text.
 */
#include "batch/csv_field.h"

#include <algorithm>

namespace batch {

void AppendCsvField(std::string& line, std::string_view text) {
    // Empty text passes this test too and adds nothing, not even quotes.
    if (text.find_first_of("\",\r\n") == std::string_view::npos) {
        line += text;
        return;
    }
    AppendQuotedField(line, text);
}

void AppendQuotedField(std::string& line, std::string_view text) {
    line += '"';
    for (const char c : text) {
        line += c;
        if (c == '"') {
            line += '"';
        }
    }
    line += '"';
}

std::size_t QuoteFieldAt(std::string& line, std::size_t start, std::size_t end) {
    const auto quotes =
        static_cast<std::size_t>(std::count(line.begin() + start, line.begin() + end, '"'));
    // For a"b at 0 to 3, one inner quote gives 3 + 1 + 2 = 6, the end of "a""b".
    const std::size_t quotedEnd = end + quotes + 2;
    line.insert(end, quotes + 2, '"');
    // From the back, so that every character moves once and before its place is written.
    std::size_t to = quotedEnd - 1; // the closing quote, in place already
    for (std::size_t from = end; from > start;) {
        const char c = line[--from];
        line[--to] = c;
        if (c == '"') {
            line[--to] = '"';
        }
    }
    // The loop leaves `to` at start + 1, so only this place remains.
    line[start] = '"';
    return quotedEnd;
}

void QuoteFieldFrom(std::string& line, std::size_t start) {
    QuoteFieldAt(line, start, line.size());
}

} // namespace batch
