#include "mapsheets/zm_candidate_grid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace mapsheets {

// Rounding of (coordinate - origin) * (1 / Cell) and floor are monotonic, so a point that meets a
// widened box (compared as HoldsWidened compares) falls in a cell between those of the box's
// own widened edges. The neighbour cells are listed too: a band of a whole cell (2 km at
// 1:10 000) where the margin needs at most 10 m, so no rounding can lose a sheet.
std::int64_t ZmCandidateGrid::CellOf(long double coordinate, long double origin) const {
    return static_cast<std::int64_t>(floorl((coordinate - origin) * InverseCell));
}

ZmCandidateGrid::ZmCandidateGrid(const std::vector<CornerBox>& boxes, long double margin,
                                 long double cell)
    : Cell(cell), InverseCell(1.0L / cell) {
    if (boxes.empty()) {
        return;
    }
    long double minX = boxes.front().MinX;
    long double maxX = boxes.front().MaxX;
    long double minY = boxes.front().MinY;
    long double maxY = boxes.front().MaxY;
    for (const CornerBox& box : boxes) {
        minX = std::min(minX, box.MinX);
        maxX = std::max(maxX, box.MaxX);
        minY = std::min(minY, box.MinY);
        maxY = std::max(maxY, box.MaxY);
    }
    OriginX = minX - margin - Cell;
    OriginY = minY - margin - Cell;
    Rows = CellOf(maxX + margin, OriginX) + 2;
    Columns = CellOf(maxY + margin, OriginY) + 2;

    // The cells each sheet reaches, clamped to the grid; then two passes to fill the lists.
    struct CellRange {
        std::int64_t FirstRow, LastRow, FirstColumn, LastColumn;
    };
    std::vector<CellRange> ranges;
    ranges.reserve(boxes.size());
    for (const CornerBox& box : boxes) {
        ranges.push_back({std::max<std::int64_t>(CellOf(box.MinX - margin, OriginX) - 1, 0),
                          std::min(CellOf(box.MaxX + margin, OriginX) + 1, Rows - 1),
                          std::max<std::int64_t>(CellOf(box.MinY - margin, OriginY) - 1, 0),
                          std::min(CellOf(box.MaxY + margin, OriginY) + 1, Columns - 1)});
    }
    std::vector<std::uint32_t> counts(static_cast<std::size_t>(Rows * Columns) + 1, 0);
    for (const CellRange& r : ranges) {
        for (std::int64_t row = r.FirstRow; row <= r.LastRow; ++row) {
            for (std::int64_t column = r.FirstColumn; column <= r.LastColumn; ++column) {
                ++counts[static_cast<std::size_t>(row * Columns + column) + 1];
            }
        }
    }
    Offsets.resize(counts.size());
    for (std::size_t c = 1; c < counts.size(); ++c) {
        Offsets[c] = Offsets[c - 1] + counts[c];
    }
    Sheets.resize(Offsets.back());
    std::vector<std::uint32_t> next(Offsets.begin(), Offsets.end() - 1);
    for (std::size_t sheet = 0; sheet < ranges.size(); ++sheet) {
        const CellRange& r = ranges[sheet];
        for (std::int64_t row = r.FirstRow; row <= r.LastRow; ++row) {
            for (std::int64_t column = r.FirstColumn; column <= r.LastColumn; ++column) {
                Sheets[next[static_cast<std::size_t>(row * Columns + column)]++] =
                    static_cast<std::uint16_t>(sheet);
            }
        }
    }
}

std::span<const std::uint16_t> ZmCandidateGrid::CandidatesAt(long double X, long double Y) const {
    // Cell coordinates as CellOf computes them; compared before the conversion, as a point far
    // off would not fit an integer. Where they are not negative, the conversion's truncation is
    // CellOf's floor.
    const long double row = (X - OriginX) * InverseCell;
    const long double column = (Y - OriginY) * InverseCell;
    if (!(row >= 0.0L && row < static_cast<long double>(Rows) && column >= 0.0L &&
          column < static_cast<long double>(Columns))) {
        return {};
    }
    const auto c = static_cast<std::size_t>(static_cast<std::int64_t>(row) * Columns +
                                            static_cast<std::int64_t>(column));
    return {Sheets.data() + Offsets[c], Sheets.data() + Offsets[c + 1]};
}

} // namespace mapsheets
