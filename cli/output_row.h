#pragma once
// The header and the rows written for converted points.
#include "cli/point_line.h"

#include "geodesy/official_grids.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sjtsk {

// The header line of a run's rows, without its line end: with --id first "ID", then the export
// header; with --full ", H" and three columns per map series (name, Z, J) in series order;
// with --etrs89 the ETRS89 columns. With --csv the names are joined by "," without blanks.
std::string HeaderText(const Options& options);

// `text` as one field of a comma-separated line, as RFC 4180 writes it: in double quotes, with
// every quote inside doubled, when it holds a quote, a comma, CR or LF; else as it stands.
void AppendCsvField(std::string& line, std::string_view text);

// `text` in double quotes, every quote inside doubled. With --csv every text column is written
// so (ID, ZD, ZS and the sheet names), and no number: a reader that types its columns by their
// content (GDAL's QUOTED_FIELDS_AS_STRING) keeps sheet "12" and ID "007" as texts.
void AppendQuotedField(std::string& line, std::string_view text);

// Appends the six fields of the window's export line, joined by ","; with `full` then the
// height ("%.3f", empty unless the input was WGS84) and per series the first sheet's name as
// listed (blanks kept) with its Z and J in millimetres to two decimals, or three empty fields.
// With `csv` the angles and the sheet names are written by AppendQuotedField. Every number is
// written straight into `line`.
void AppendRowText(std::string& line, const ConvertedPoint& point, bool full, bool csv);

// Room for a full row, the ID and the --etrs89 columns of a usual point; longer ones grow.
inline constexpr std::size_t RowBytes = 320;

// With --etrs89 every row ends with the columns that AppendEtrs89Columns appends: the ETRS89 position by the official way back from the row's
// Y, X, longitude and latitude in degrees with nine decimals, and the ellipsoidal height in
// metres with three when the Bpv height is known (else an empty field). False, and `line` as it
// was, when Y, X lie off the official grids.
bool AppendEtrs89Columns(std::string& line, const geodesy::OfficialGrids& grids,
                         const ConvertedPoint& point, bool bpvKnown);

// Why `id` cannot be written in the output's encoding (UTF-8, or Windows-1250 with `windows`):
// bytes that are no UTF-8, or a character the code page lacks; nothing when it can.
std::optional<std::string> IdEncodingFault(std::string_view id, bool windows);

// The UTF-8 text of `line` becomes the bytes of its output line: UTF-8 with LF, or
// Windows-1250 with CR LF.
void EncodeLine(std::string& line, bool windows);

} // namespace sjtsk
