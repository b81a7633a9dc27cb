#pragma once
// The header and the rows written for converted points.
#include "batch/point_line.h"

#include "geodesy/official/official_grids.h"
#include "geodesy/official/official_route.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace batch {

// The header line of a run's rows, without its line end: with --id first "ID", then the export
// header; with --full ", H" and three columns per map series (name, Z, J) in series order;
// with --etrs89 the ETRS89 columns, with --ztm those of the current series. With --csv the names
// are joined by "," without blanks.
std::string HeaderText(const BatchOptions& options);

// Appends the six fields of the window's export line, joined by ","; with `full` then the
// height ("%.3f", empty unless the input was WGS84) and per series the first sheet's name as
// listed (blanks kept) with its Z and J in millimetres to two decimals, or three empty fields.
// With `csv` the angles and the sheet names are written by AppendQuotedField. Every number is
// written straight into `line`.
void AppendRowText(std::string& line, const ConvertedPoint& point, bool full, bool csv);

// Room for a full row, the ID, the --etrs89 and the --ztm columns of a usual point; longer ones
// grow.
inline constexpr std::size_t RowBytes = 512;

// The S-JTSK point from which the official way back (geodesy::OfficialWayBack, with no position
// off the grids) gives a row's ETRS89 position: its Y, X at its Bpv height when that is known,
// else at 0 m.
geodesy::SjtskPoint WayBackStart(const ConvertedPoint& point, bool bpvKnown);

// With --etrs89 every row ends with the columns that AppendEtrs89Columns appends: the way
// back's longitude and latitude in degrees with nine decimals, and its ellipsoidal height in
// metres with three when the Bpv height is known (else an empty field).
void AppendEtrs89Columns(std::string& line, const geodesy::Etrs89Point& back, bool bpvKnown);

// Why `id` cannot be written in the output's encoding (UTF-8, or Windows-1250 with `windows`):
// bytes that are no UTF-8, or a character the code page lacks; nothing when it can.
std::optional<std::string> IdEncodingFault(std::string_view id, bool windows);

// A --csv line as Czech Excel reads it (--excel): outside the double quotes of its text fields,
// every ',' between fields becomes ';' and every decimal point of a number a decimal comma.
void UseExcelSeparators(std::string& line);

// The UTF-8 text of `line` becomes the bytes of its output line: UTF-8 with LF, or
// Windows-1250 with CR LF.
void EncodeLine(std::string& line, bool windows);

} // namespace batch
