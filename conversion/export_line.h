#pragma once
// The comma-separated export line, built from the texts of the output fields.
#include "geodesy/krovak.h"

#include <string>
#include <string_view>

namespace trmap {

inline constexpr std::string_view ExportHeader = "ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView";

// Edit6 (longitude text), Edit7 (latitude text), Edit5 (X), Edit4 (Y), then -Y and -X negated
// as text; every blank removed.
std::string ExportLine(std::string_view edit6, std::string_view edit7, std::string_view edit5,
                       std::string_view edit4);

// ExportLine's bytes appended to `line`, with the point's X and Y (metres) as Edit5 and Edit4
// hold them in "%20.3f" with a full stop (the batch output's): each number written once into
// `line`.
void AppendExportLine(std::string& line, std::string_view edit6, std::string_view edit7,
                      const geodesy::PlanePoint& plane);

} // namespace trmap
