#pragma once
// The corner box of every ZM sheet of the five series, computed once.
#include "mapsheets/corner_box.h"
#include "mapsheets/reclist.h"
#include "mapsheets/zm_sheet_number.h"

#include <array>
#include <vector>

namespace mapsheets {

// 9 700 boxes (20 + 80 + 320 + 1 280 + 8 000), each from the frame ComputeZmFrame gives.
class ZmSheetBoxes {
public:
    ZmSheetBoxes();

    // The box of sheet `number` of ZM series 1 to 5; the number must be one ZmSheetsOf(series)
    // lists.
    const CornerBox& Of(MapSeries series, const ZmSheetNumber& number) const;

private:
    std::array<std::vector<CornerBox>, Zm10> BySeries; // series s at index s - 1
};

} // namespace mapsheets
