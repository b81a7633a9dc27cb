#include "mapsheets/zm_sheet_boxes.h"

#include "mapsheets/series_scale.h"
#include "mapsheets/zm_frame.h"
#include "mapsheets/zm_loop_bounds.h"
#include "mapsheets/zm_series_search.h"
#include "mapsheets/zm_sheet_list.h"

#include <cstddef>

namespace mapsheets {

namespace {

// Position of the 1:200 000 sheet n200 among the twenty that exist, in ascending order.
constexpr std::array<std::size_t, 36> Zm200Positions = [] {
    std::array<std::size_t, 36> positions{};
    std::size_t next = 0;
    for (int n200 = 0; n200 < 36; ++n200) {
        positions[n200] = next;
        if (IsZm200Sheet(n200)) {
            ++next;
        }
    }
    return positions;
}();

// Position of `number` in ZmSheetsOf(series): the parts read as digits of a mixed radix.
std::size_t PositionOf(MapSeries series, const ZmSheetNumber& number) {
    std::size_t position = Zm200Positions[number.N200];
    if (series >= Zm100) {
        position = position * 4 + (number.Q100 - 1);
    }
    if (series >= Zm50) {
        position = position * 4 + (number.Q50 - 1);
    }
    if (series == Zm25) {
        position = position * 4 + (number.Last - 1);
    } else if (series == Zm10) {
        position = position * Zm10LastBound + (number.Last - 1);
    }
    return position;
}

} // namespace

ZmSheetBoxes::ZmSheetBoxes() {
    for (int s = Zm200; s <= Zm10; ++s) {
        const auto series = static_cast<MapSeries>(s);
        const std::vector<ZmSheetNumber> numbers = ZmSheetsOf(series);
        // Reserved, as a growing vector would touch about twice the memory (megabytes).
        BySeries[s - 1].reserve(numbers.size());
        Prepared[s - 1].reserve(numbers.size());
        for (const ZmSheetNumber& number : numbers) {
            const Frame frame = ComputeZmFrame(number, series);
            BySeries[s - 1].push_back(CornerBoxOf(frame));
            Prepared[s - 1].push_back(PrepareZmSheet(number, series, frame));
        }
        // Cells of a fifth of the sheet's scale in metres: 2 km at 1:10 000, a few sheets each.
        Grids[s - 1] =
            ZmCandidateGrid(BySeries[s - 1], ZmBoxMargin(series), ScaleOf(series) / 5.0L);
    }
}

const CornerBox& ZmSheetBoxes::Of(MapSeries series, const ZmSheetNumber& number) const {
    return BySeries[series - 1][PositionOf(series, number)];
}

} // namespace mapsheets
