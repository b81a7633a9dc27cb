#pragma once
// The header and the rows written for converted points.
#include "cli/point_line.h"

#include "geodesy/official_grids.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sjtsk {

// The export header; with `full` followed by ", H" and three columns per map series
// (name, Z, J) in series order.
std::string HeaderText(bool full);

// The six fields of the window's export line, joined by ","; with `full` then the height
// ("%.3f", empty unless the input was WGS84) and per series the first sheet's name as listed
// (blanks kept) with its Z and J in millimetres to two decimals, or three empty fields.
std::string RowText(const ConvertedPoint& point, bool full);

// RowText's bytes appended to `line`, every number written straight into it.
void AppendRowText(std::string& line, const ConvertedPoint& point, bool full);

// Room for a full row, the ID and the --etrs89 columns of a usual point; longer ones grow.
inline constexpr std::size_t RowBytes = 320;

// With --etrs89, the header ends with these columns and every row with the ETRS89 position by
// the official way back from the row's Y, X: longitude and latitude in degrees with nine
// decimals, the ellipsoidal height in metres with three when the Bpv height is known (else an
// empty field). Nothing when Y, X lie off the official grids.
inline constexpr std::string_view Etrs89Header = ", ETRS89_LON, ETRS89_LAT, ETRS89_H";
std::optional<std::string> Etrs89Columns(const geodesy::OfficialGrids& grids,
                                         const ConvertedPoint& point, bool bpvKnown);
// The same columns appended to `line`; false, and `line` as it was, when Y, X lie off the grids.
bool AppendEtrs89Columns(std::string& line, const geodesy::OfficialGrids& grids,
                         const ConvertedPoint& point, bool bpvKnown);

// With --id, the header and every row start with the point's ID column.
inline constexpr std::string_view IdHeader = "ID, ";
std::string WithId(std::string_view id, std::string_view row);

// The bytes of one output line: UTF-8 with LF, or Windows-1250 with CR LF.
std::string EncodedLine(std::string_view utf8, bool windows);
// The same in place: the UTF-8 text of `line` becomes the bytes of its output line.
void EncodeLine(std::string& line, bool windows);

} // namespace sjtsk
