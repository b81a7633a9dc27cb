#pragma once
// The header and the rows written for converted points.
#include "cli/point_line.h"

#include "geodesy/official_grids.h"
#include "geodesy/official_route.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sjtsk {

// The export header; with `full` followed by ", H" and three columns per map series
// (name, Z, J) in series order.
std::string HeaderText(bool full);

// Appends the six fields of the window's export line, joined by ","; with `full` then the
// height ("%.3f", empty unless the input was WGS84) and per series the first sheet's name as
// listed (blanks kept) with its Z and J in millimetres to two decimals, or three empty fields.
// Every number is written straight into `line`.
void AppendRowText(std::string& line, const ConvertedPoint& point, bool full);

// Room for a full row, the ID, the --etrs89 and the --ztm columns of a usual point; longer ones
// grow.
inline constexpr std::size_t RowBytes = 512;

// The ETRS89 position of the row by the official way back from its Y, X, at its Bpv height when
// that is known (else at 0 m); nothing when Y, X lie off the official grids.
std::optional<geodesy::Etrs89Point> WayBackOf(const geodesy::OfficialGrids& grids,
                                              const ConvertedPoint& point, bool bpvKnown);

// With --etrs89, the header ends with these columns, and every row with those that
// AppendEtrs89Columns appends: the way back's longitude and latitude in degrees with nine
// decimals, and its ellipsoidal height in metres with three when the Bpv height is known (else
// an empty field).
inline constexpr std::string_view Etrs89Header = ", ETRS89_LON, ETRS89_LAT, ETRS89_H";
void AppendEtrs89Columns(std::string& line, const geodesy::Etrs89Point& back, bool bpvKnown);

// With --id, the header and every row start with the point's ID column.
inline constexpr std::string_view IdHeader = "ID, ";

// The UTF-8 text of `line` becomes the bytes of its output line: UTF-8 with LF, or
// Windows-1250 with CR LF.
void EncodeLine(std::string& line, bool windows);

} // namespace sjtsk
