#pragma once
// The ZTM sheets in ETRS89: bounded by meridians and parallels, and coded from the sheet of
// the International Map of the World 1:1 000 000 that holds them. The layout covers NM-33
// (12 to 18 degrees east) and NM-34 (18 to 24 degrees east), both in band M (48 to 52 degrees
// north).
//
//   ZTM 250  1 deg x 2 deg (latitude x longitude), 4 x 3 in the 1:1 000 000 sheet,
//            01 to 12: NM-33-02
//   ZTM 100  20' x 40', 3 x 3 in the ZTM 250 sheet, 1 to 9: NM-33-02-7
//   ZTM 50   10' x 20', 2 x 2 in the ZTM 100 sheet, A B over C D: NM-33-02-7-C
//   ZTM 25   5' x 10', 2 x 2 in the ZTM 50 sheet, a b over c d: NM-33-11-4-A-d
//   ZTM 10   2' x 4', 5 x 5 in the ZTM 50 sheet, 01 to 25: NM-34-07-1-D-15
//   ZTM 5    1' x 2', 2 x 2 in the ZTM 10 sheet, 1 2 over 3 4: NM-33-11-4-A-20-2
//
// Numbers run row by row from the north-west. Every edge lies on a whole arc minute; in
// degrees it is that minute / 60 rounded once to long double, and a point on an edge shared by
// two sheets lies on one of them: a sheet holds its south and west edges, not its north and
// east edges.
#include "geodesy/official/official_route.h"
#include "mapsheets/lon_lat_box.h"
#include "mapsheets/ztm_level.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mapsheets {

// Column counts the level's sheets from the layout's west edge (12 degrees east), Row from its
// north edge (52 degrees north), both from 0.
struct ZtmEtrs89Sheet {
    ZtmLevel Level;
    std::int32_t Column;
    std::int32_t Row;
    friend bool operator==(const ZtmEtrs89Sheet&, const ZtmEtrs89Sheet&) = default;
};

// The sheet of `level` that holds the ETRS89 position; nothing outside the layout (latitude 48
// to 52, longitude 12 to 24 degrees, the north and east bounds not included) and for a NaN.
std::optional<ZtmEtrs89Sheet> ZtmEtrs89SheetAt(ZtmLevel level,
                                               const geodesy::Etrs89Position& position);

// The sheet of `level` that holds the ZTM 5 sheet `ztm5`: every ZTM 5 sheet lies whole in one
// sheet of each level. For a position on `ztm5` it is ZtmEtrs89SheetAt(level, position),
// without working the position's cell out again.
ZtmEtrs89Sheet ZtmEtrs89SheetHolding(ZtmLevel level, const ZtmEtrs89Sheet& ztm5);

// The sheet's meridians and parallels, in degrees.
LonLatBox ZtmEtrs89Frame(const ZtmEtrs89Sheet& sheet);

// "NM-33-02", ..., "NM-33-11-4-A-20-2" as in the table above.
std::string ZtmEtrs89Code(const ZtmEtrs89Sheet& sheet);
// The same appended to `text`, for a caller that writes many.
void AppendZtmEtrs89Code(std::string& text, const ZtmEtrs89Sheet& sheet);

// The sheet of a code in the forms above, letters in either case; nothing for any other text
// (another 1:1 000 000 sheet, a number or letter out of range, a part too many or too few,
// blanks).
std::optional<ZtmEtrs89Sheet> ParseZtmEtrs89Code(std::string_view code);

// Every sheet of `level` that reaches into `area` (more than an edge in common), in the order
// of their codes.
void ForEachZtmEtrs89Sheet(ZtmLevel level, const LonLatBox& area,
                           const std::function<void(const ZtmEtrs89Sheet&)>& visit);

} // namespace mapsheets
