#pragma once
// The number of a ZM sheet and its designation text.
#include "mapsheets/reclist.h"

#include <cstdint>
#include <string>
#include <string_view>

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

} // namespace mapsheets
