#pragma once
// The ZTM sheets in S-JTSK: rectangles with sides along the S-JTSK axes, 500 mm along Y and
// 400 mm along X on the printed sheet.
//
// ZTM 100 sheets are 50 km x 40 km from the north-west corner Y = 925 000 m, X = 920 000 m:
// rows 01 to 08 from the north, columns 01 to 10 from the west, coded row then column
// ("0510"). A ZTM 100 sheet holds 2 x 2 ZTM 50 sheets A B over C D ("0510-D"); a ZTM 50 sheet
// 2 x 2 ZTM 25 sheets a b over c d ("0104-B-c") and 5 x 5 ZTM 10 sheets numbered 01 to 25 row
// by row from the north-west ("0510-D-11"); a ZTM 10 sheet 2 x 2 ZTM 5 sheets 1 2 over 3 4
// ("0301-B-07-4"), which are the SMO-5 sheets under a new code. The layout has no ZTM 250.
//
// Coordinates are the positive S-JTSK Y (westward) and X (southward) in metres. A point on an
// edge shared by two sheets lies on one of them: a sheet holds its west and north edges (Y and
// X at its north-west corner), not its east and south edges. Every edge is a whole number of
// metres, so frames and positions are exact in long double.
#include "mapsheets/sheet_frame.h"
#include "mapsheets/ztm_level.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mapsheets {

// Column counts the level's sheets from the layout's west edge (Y = 925 000 m), Row from its
// north edge (X = 920 000 m), both from 0. Level is never Ztm250.
struct ZtmSjtskSheet {
    ZtmLevel Level;
    std::int32_t Column;
    std::int32_t Row;
    friend bool operator==(const ZtmSjtskSheet&, const ZtmSjtskSheet&) = default;
};

// The sheet of `level` that holds the point; nothing outside the layout (Y from 425 000 m, not
// included, to 925 000 m, X from 920 000 m to 1 240 000 m, not included), for a NaN and for
// Ztm250.
std::optional<ZtmSjtskSheet> ZtmSjtskSheetAt(ZtmLevel level, const PlanePoint& point);

// The sheet of `level` that holds the ZTM 5 sheet `ztm5`: every ZTM 5 sheet lies whole in one
// sheet of each level (ZTM 10 sheets do not lie whole in ZTM 25 ones). For a point on `ztm5`
// it is ZtmSjtskSheetAt(level, point), without working the point's cell out again.
ZtmSjtskSheet ZtmSjtskSheetHolding(ZtmLevel level, const ZtmSjtskSheet& ztm5);

struct SjtskRectangle {
    long double WestY, EastY;   // metres, WestY > EastY
    long double NorthX, SouthX; // metres, NorthX < SouthX
};
SjtskRectangle ZtmSjtskFrame(const ZtmSjtskSheet& sheet);

// The point's distance from the sheet's west edge (z, positive east) and from its south edge
// (j, positive north) in millimetres on the printed sheet: terrain metres / scale * 1000.
EdgeDistances ZtmSjtskPosition(const ZtmSjtskSheet& sheet, const PlanePoint& point);

// "0510", "0510-D", "0104-B-c", "0510-D-11", "0301-B-07-4".
std::string ZtmSjtskCode(const ZtmSjtskSheet& sheet);
// The same appended to `text`, for a caller that writes many.
void AppendZtmSjtskCode(std::string& text, const ZtmSjtskSheet& sheet);

// The sheet of a code in the forms above, letters in either case; nothing for any other text
// (a row outside 01-08, a column outside 01-10, a letter outside A-D, a number outside 01-25
// or 1-4, a part too many or too few, blanks).
std::optional<ZtmSjtskSheet> ParseZtmSjtskCode(std::string_view code);

// Every sheet of `level` in the layout (80, 320, 1 280, 8 000 and 32 000 of them) in the order
// of their codes. Nothing for Ztm250.
void ForEachZtmSjtskSheet(ZtmLevel level, const std::function<void(const ZtmSjtskSheet&)>& visit);

} // namespace mapsheets
