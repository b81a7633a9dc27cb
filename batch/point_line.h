#pragma once
// One input line as a point: its fields, the texts of the window's entry fields they fill, and
// the compute action on them.
#include "batch/batch_options.h"
#include "conversion/compute_point.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace batch {

// True for a line of blanks and tabs only, and for a comment line, whose first character
// other than a blank or tab is '#'.
bool IsSkippedLine(std::string_view line);

// The fields of a line as views into it, in `fields` (cleared first, its storage reused). A line
// that holds a semicolon is split at every semicolon; else one that holds a comma at every
// comma; else at runs of blanks and tabs. Semicolon and comma fields lose their surrounding
// blanks and tabs and may come out empty ("15;;50" has an empty second field). Blank-separated
// fields are never empty: blanks and tabs at either end of the line separate nothing. A decimal
// comma therefore never separates fields silently: "15 49,9" splits at the comma into "15 49"
// and "9". Returns the separator it split at.
enum class FieldSeparator { Semicolon, Comma, Blanks };
FieldSeparator SplitFieldViews(std::string_view line, std::vector<std::string_view>& fields);

// Whether a point line starts with a point's ID, as a spreadsheet's first column: its first field
// is not a number (an optional sign, digits and at most one decimal point or, between
// semicolons, decimal comma). A numeric ID cannot be told from a coordinate this way.
bool StartsWithId(std::string_view line);

// Whether the numbers of a line split at `separator` may have a decimal comma: only between
// semicolons, as a spreadsheet saves CSV where the comma is the decimal separator
// ("14,40035;50,09050;255"). Elsewhere a comma separates fields.
inline bool TakesDecimalComma(FieldSeparator separator) {
    return separator == FieldSeparator::Semicolon;
}

// How many fields a line holds: longitude and latitude (one field each in decimal degrees,
// three each in degrees, minutes, seconds), then for WGS84 and ETRS89 an optional height in
// metres. Plane input reads Y and X (metres) and an optional height as decimal fields.
// Nothing when the count does not fit the format and system. With `decimalComma` every comma
// of the texts reads as the decimal point ("50,09050" as "50.09050").
std::optional<trmap::EntryTexts> EntryTextsFromFieldViews(std::span<const std::string_view> fields,
                                                          trmap::AngleFormat format,
                                                          trmap::InputSystem system,
                                                          bool decimalComma = false);

using ConvertedPoint = trmap::ComputedPoint;

// The text that tells why a point was not converted.
struct PointFailure {
    std::string Message;
};

// The point of the fields of one line (without an ID) written over `point`, whose earlier
// contents do not matter, or why it was not converted, and then `point` holds nothing of
// meaning. Its sheets are searched only with options.Full. A caller converting many points keeps
// one point and its strings instead of building one a line. `grids` must be given for ETRS89 input.
// With `decimalComma` (TakesDecimalComma) a comma in a number is its decimal point.
std::optional<PointFailure> ConvertFieldViewsInto(ConvertedPoint& point,
                                                  std::span<const std::string_view> fields,
                                                  const BatchOptions& options,
                                                  const geodesy::OfficialGrids* grids = nullptr,
                                                  bool decimalComma = false);

} // namespace batch
