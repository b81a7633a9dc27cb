#pragma once
// The comma-separated export line, built from the texts of the output fields.
#include <string>
#include <string_view>

namespace trmap {

inline constexpr std::string_view ExportHeader = "ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView";

// Edit6 (longitude text), Edit7 (latitude text), Edit5 (X), Edit4 (Y), then -Y and -X negated
// as text; every blank removed.
std::string ExportLine(std::string_view edit6, std::string_view edit7, std::string_view edit5,
                       std::string_view edit4);

} // namespace trmap
