#pragma once
// The corner box of every ZM sheet of the five series, computed once.
#include "mapsheets/corner_box.h"
#include "mapsheets/reclist.h"
#include "mapsheets/zm_candidate_grid.h"
#include "mapsheets/zm_sheet_number.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace mapsheets {

// 9 700 sheets (20 + 80 + 320 + 1 280 + 8 000), each with the frame ComputeZmFrame gives and
// its corner box, and per series a grid of the sheets near each place.
class ZmSheetBoxes {
public:
    ZmSheetBoxes();

    // The box of sheet `number` of ZM series 1 to 5; the number must be one ZmSheetsOf(series)
    // lists.
    const CornerBox& Of(MapSeries series, const ZmSheetNumber& number) const;

    // Sheets of ZM series 1 to 5 by their position in ZmSheetsOf(series).
    const ZmSheetNumber& NumberAt(MapSeries series, std::size_t position) const {
        return Numbers[series - 1][position];
    }
    const CornerBox& BoxAt(MapSeries series, std::size_t position) const {
        return BySeries[series - 1][position];
    }
    const Frame& FrameAt(MapSeries series, std::size_t position) const {
        return Frames[series - 1][position];
    }

    // Positions of the sheets whose box widened by ZmBoxMargin(series) may hold the finite
    // point, ascending.
    std::span<const std::uint16_t> CandidatesAt(MapSeries series, long double X,
                                                long double Y) const {
        return Grids[series - 1].CandidatesAt(X, Y);
    }

private:
    // Series s at index s - 1.
    std::array<std::vector<ZmSheetNumber>, Zm10> Numbers;
    std::array<std::vector<Frame>, Zm10> Frames;
    std::array<std::vector<CornerBox>, Zm10> BySeries;
    std::array<ZmCandidateGrid, Zm10> Grids;
};

} // namespace mapsheets
