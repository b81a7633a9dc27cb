#pragma once
// Splitting one input line into the fields of a point.
#include <string>
#include <string_view>
#include <vector>

namespace sjtsk {

// The line without one trailing carriage return (CR LF input).
std::string_view WithoutCarriageReturn(std::string_view line);

// True for a line of blanks and tabs only, and for a comment line, whose first character
// other than a blank or tab is '#'.
bool IsSkippedLine(std::string_view line);

// A line that holds a semicolon is split at every semicolon; else one that holds a comma at
// every comma; else at runs of blanks and tabs. Semicolon and comma fields lose their
// surrounding blanks and tabs and may come out empty ("15;;50" has an empty second field).
// Blank-separated fields are never empty: blanks and tabs at either end of the line separate
// nothing. A decimal comma therefore never separates fields silently: "15 49,9" splits at
// the comma into "15 49" and "9".
std::vector<std::string> SplitFields(std::string_view line);

// The same fields as views into `line`, in `fields` (cleared first, its storage reused).
void SplitFieldViews(std::string_view line, std::vector<std::string_view>& fields);

} // namespace sjtsk
