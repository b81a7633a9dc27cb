#pragma once
// A sheet of the ZM series 1:200 000 to 1:10 000: its number, its designation text, the
// sheets of a series in the order the search visits them, and the sheet's frame, from the
// 1:200 000 grid by quartering and a 5 x 5 split.
#include "mapsheets/reclist.h"
#include "mapsheets/sheet_frame.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mapsheets {

// Quadrants are numbered 1 north-west, 2 north-east, 3 south-west, 4 south-east.
struct ZmSheetNumber {
    std::uint8_t N200 = 0; // 1:200 000 sheet: 10 * grid row + grid column
    std::uint8_t Q100 = 0; // quadrant of the 1:200 000 sheet
    std::uint8_t Q50 = 0;  // quadrant of the 1:100 000 sheet
    std::uint8_t Last = 0; // 1:25 000: quadrant of the 1:50 000 sheet;
                           // 1:10 000: cell 1-25 of its 5 x 5 split, by rows from the north-west
    friend bool operator==(const ZmSheetNumber&, const ZmSheetNumber&) = default;
};

// The twenty 1:200 000 sheets that exist: 1-4, 11-16, 21-26, 32-35.
constexpr bool IsZm200Sheet(int n200) {
    return (n200 >= 1 && n200 <= 4) || (n200 >= 11 && n200 <= 16) || (n200 >= 21 && n200 <= 26) ||
           (n200 >= 32 && n200 <= 35);
}

// "12", "12-2", "12-21", "12-213", "12-21-05" for ZM series 1 to 5.
std::string ZmDesignation(const ZmSheetNumber& number, MapSeries series);

// Reads a 1:10 000 designation "NN-QQ-LL" back into a sheet number. The text must have that
// form (the merged-sheet table holds only such texts).
ZmSheetNumber ParseZm10Designation(std::string_view designation);

// Bounds of the four nested loops that enumerate ZM sheets.
// The parts of a ZM sheet number, in the nesting order of the enumeration.
enum class SheetNumberPart { N200, Q100, Q50, Last };

struct LoopBound {
    std::int32_t First;
    std::int32_t Last;
};

// Indexed by SheetNumberPart. The last bound of Last holds for series 1 to 4; the 1:10 000
// search runs Last over the 25 cells of its 5 x 5 split instead (Zm10LastBound).
inline constexpr std::array<LoopBound, 4> ZmLoopBounds = {{
    {1, 35}, // N200
    {1, 4},  // Q100
    {1, 4},  // Q50
    {1, 4},  // Last
}};

inline constexpr std::int32_t Zm10LastBound = 25;

constexpr LoopBound BoundOf(SheetNumberPart part) {
    return ZmLoopBounds[static_cast<int>(part)];
}

// The sheets of ZM series 1 to 5 in ascending N200, Q100, Q50, Last (parts the series does not
// use stay 0): 20, 80, 320, 1 280 and 8 000 sheets.
std::vector<ZmSheetNumber> ZmSheetsOf(MapSeries series);

// Corners and edge midpoints of the sheet `number` of ZM series 1 to 5 (only the parts the
// series needs are read). N200 must be a sheet of the grid; Last of a 1:10 000 sheet 1 to 25.
// The centre is that of the last quartering (zero at 1:200 000).
Frame ComputeZmFrame(const ZmSheetNumber& number, MapSeries series);

} // namespace mapsheets
