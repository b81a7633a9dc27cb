/*
 * Writes CSV fields, quoting them where a quote, comma or line break would otherwise be misread.
 */
#include "cli/csv_field.h"

namespace sjtsk {

void AppendCsvField(std::string& line, std::string_view text) {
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
        // A quote inside is doubled: a"b becomes "a""b".
        if (c == '"') {
            line += '"';
        }
    }
    line += '"';
}

void QuoteFieldFrom(std::string& line, std::size_t start) {
    // The copy is needed because the resize cuts this text off `line`; `start` may not exceed its
    // length.
    const std::string text = line.substr(start);
    line.resize(start);
    AppendQuotedField(line, text);
}

} // namespace sjtsk
