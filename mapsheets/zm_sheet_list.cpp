/*
 * Builds the list of all sheets of a series by starting with the existing 1:200 000 sheets and
 * splitting every entry once per finer level. The result is in ascending order of the parts, and a
 * sheet's index in it serves as its position elsewhere, so the order of the steps must not change.
 */
#include "mapsheets/zm_sheet_list.h"

#include "mapsheets/zm_loop_bounds.h"

#include <cstdint>

namespace mapsheets {

namespace {

// Only the 1:10 000 series has 25 values for the last part; the table's 4 serves otherwise.
std::int32_t LastBoundOf(MapSeries series) {
    return series == Zm10 ? Zm10LastBound : BoundOf(SheetNumberPart::Last).Last;
}

// Every value of `part` in loop order, each appended to a copy of every sheet of `from`.
std::vector<ZmSheetNumber> Refined(const std::vector<ZmSheetNumber>& from, SheetNumberPart part,
                                   std::int32_t last) {
    std::vector<ZmSheetNumber> sheets;
    // A copy, so writing one part leaves the parent list alone and keeps the coarser parts.
    for (ZmSheetNumber number : from) {
        for (std::int32_t k = BoundOf(part).First; k <= last; ++k) {
            const auto value = static_cast<std::uint8_t>(k);
            if (part == SheetNumberPart::Q100) {
                number.Q100 = value;
            } else if (part == SheetNumberPart::Q50) {
                number.Q50 = value;
            } else {
                number.Last = value;
            }
            sheets.push_back(number);
        }
    }
    return sheets;
}

} // namespace

std::vector<ZmSheetNumber> ZmSheetsOf(MapSeries series) {
    std::vector<ZmSheetNumber> sheets;
    const LoopBound n200 = BoundOf(SheetNumberPart::N200);
    for (std::int32_t n = n200.First; n <= n200.Last; ++n) {
        if (IsZm200Sheet(n)) {
            sheets.push_back({static_cast<std::uint8_t>(n), 0, 0, 0});
        }
    }
    if (series >= Zm100) {
        sheets = Refined(sheets, SheetNumberPart::Q100, BoundOf(SheetNumberPart::Q100).Last);
    }
    if (series >= Zm50) {
        sheets = Refined(sheets, SheetNumberPart::Q50, BoundOf(SheetNumberPart::Q50).Last);
    }
    // Both finest series refine the same 320 sheets, by 4 or by 25; 1:10 000 sheets do not descend
    // from 1:25 000 ones.
    if (series >= Zm25) {
        sheets = Refined(sheets, SheetNumberPart::Last, LastBoundOf(series));
    }
    return sheets;
}

} // namespace mapsheets
