#pragma once
// Fields of a comma-separated line as RFC 4180 writes them.
#include <cstddef>
#include <string>
#include <string_view>

namespace batch {

// `text` as one field: in double quotes, with every quote inside doubled, when it holds a
// quote, a comma, CR or LF; else as it stands.
void AppendCsvField(std::string& line, std::string_view text);

// `text` in double quotes, every quote inside doubled. With --csv every text column is written
// so (ID, ZD, ZS and the sheet and tile codes), and no number: a reader that types its columns
// by their content (GDAL's QUOTED_FIELDS_AS_STRING) keeps sheet "03" and ID "007" as texts.
void AppendQuotedField(std::string& line, std::string_view text);

// The text of `line` from `start` to `end` becomes one field as AppendQuotedField writes it, in
// place, without a copy of the line; returns where the quoted field ends.
std::size_t QuoteFieldAt(std::string& line, std::size_t start, std::size_t end);

// The text appended to `line` since `start` becomes one field as AppendQuotedField writes it.
void QuoteFieldFrom(std::string& line, std::size_t start);

} // namespace batch
