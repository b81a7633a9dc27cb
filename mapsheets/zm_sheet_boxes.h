#pragma once
// The corner box of every ZM sheet of the five series, computed once.
#include "mapsheets/corner_box.h"
#include "mapsheets/prepared_zm_sheet.h"
#include "mapsheets/reclist.h"
#include "mapsheets/zm_candidate_grid.h"
#include "mapsheets/zm_sheet_number.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace mapsheets {

// 9 700 sheets (20 + 80 + 320 + 1 280 + 8 000), each with the corner box of the frame
// ComputeZmFrame gives and what a search needs of it (PreparedZmSheet), and per series a grid
// of the sheets near each place.
class ZmSheetBoxes {
public:
    ZmSheetBoxes();

    // The box of sheet `number` of ZM series 1 to 5; the number must be one ZmSheetsOf(series)
    // lists.
    const CornerBox& Of(MapSeries series, const ZmSheetNumber& number) const;

    // Sheets of ZM series 1 to 5 by their position in ZmSheetsOf(series).
    const CornerBox& BoxAt(MapSeries series, std::size_t position) const {
        return BySeries[series - 1][position];
    }
    const PreparedZmSheet& SheetAt(MapSeries series, std::size_t position) const {
        return Prepared[series - 1][position];
    }

    // Positions of the sheets whose box widened by ZmBoxMargin(series) may hold the finite
    // point, ascending.
    std::span<const std::uint16_t> CandidatesAt(MapSeries series, long double X,
                                                long double Y) const {
        return Grids[series - 1].CandidatesAt(X, Y);
    }

private:
    // Series s at index s - 1.
    std::array<std::vector<PreparedZmSheet>, Zm10> Prepared;
    std::array<std::vector<CornerBox>, Zm10> BySeries;
    std::array<ZmCandidateGrid, Zm10> Grids;
};

} // namespace mapsheets
