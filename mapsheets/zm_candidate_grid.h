#pragma once
// Which sheets of one ZM series may hold a point: a grid of square cells laid over the series'
// widened corner boxes. Each cell lists, in ascending sheet position, every sheet whose
// widened box meets the cell or one of its eight neighbours.
#include "mapsheets/corner_box.h"

#include <cstdint>
#include <span>
#include <vector>

namespace mapsheets {

class ZmCandidateGrid {
public:
    ZmCandidateGrid() = default;
    // `boxes` in sheet position order; `margin` and `cell` in metres.
    ZmCandidateGrid(const std::vector<CornerBox>& boxes, long double margin, long double cell);

    // The positions of the sheets whose box widened by the margin may hold the finite point
    // (Y, X): a superset of those that do, in ascending order. Empty off the grid.
    std::span<const std::uint16_t> CandidatesAt(long double X, long double Y) const;

private:
    // Cell index of a coordinate along one axis; may lie outside 0 .. count - 1.
    std::int64_t CellOf(long double coordinate, long double origin) const;

    long double OriginX = 0.0L;     // metres, the north edge of row 0
    long double OriginY = 0.0L;     // metres, the east edge of column 0
    long double Cell = 1.0L;        // metres
    long double InverseCell = 1.0L; // 1 / Cell, per metre
    std::int64_t Rows = 0;
    std::int64_t Columns = 0;
    std::vector<std::uint32_t> Offsets; // cell c lists Sheets[Offsets[c] .. Offsets[c + 1])
    std::vector<std::uint16_t> Sheets;
};

} // namespace mapsheets
