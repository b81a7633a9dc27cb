#pragma once
// A cell of a regular grid of sheets, and the cell a coordinate falls in.
#include <cmath>
#include <cstdint>

namespace mapsheets {

// Column and Row count the cells from the grid's origin, both from 0; which way each grows is
// the grid's own (for the ZTM layouts: east and south).
struct GridCell {
    std::int32_t Column;
    std::int32_t Row;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// floor(distance / size) for a positive `size` of whole metres (or other whole units) and a
// `distance` of a few million of them: the cell whose near edge lies at or before `distance`,
// also where the quotient rounds up to the next whole number.
inline std::int32_t WholeCells(long double distance, long double size) {
    long double cells = floorl(distance / size);
    if (cells * size > distance) {
        cells -= 1.0L;
    }
    return static_cast<std::int32_t>(cells);
}

} // namespace mapsheets
