/*
 * Turns a model position into a fractional column and row and sums the surrounding nodes of one
 * band by weight. Biquadratic is BiquadraticBlock, which picks the middle node, followed by
 * BiquadraticOn, which evaluates there; the split lets a caller hold the block fixed while the
 * position moves. A no-data value among the nodes used empties the result.
 */
#include "geodesy/official/grid_interpolation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace geodesy {

namespace {

bool WithinNodes(const GeotiffGrid& grid, long double column, long double row) {
    // The callers test the grid's size first, since Columns - 1 would wrap for an empty grid. A
    // NaN position fails the comparisons and counts as outside.
    return column >= 0.0L && row >= 0.0L && column <= static_cast<long double>(grid.Columns - 1) &&
           row <= static_cast<long double>(grid.Rows - 1);
}

// Lagrange weights of the nodes at -1, 0 and +1 for an offset t from the middle one.
std::array<long double, 3> QuadraticWeights(long double t) {
    // The three sum to 1. For t = 0.5 they are -0.125, 0.75 and 0.375; for t = 0 the middle node
    // alone counts.
    return {t * (t - 1.0L) * 0.5L, (1.0L - t) * (1.0L + t), t * (t + 1.0L) * 0.5L};
}

// Index of the middle node of a block of three nearest to a fractional index, kept one node
// away from either end.
std::size_t MiddleNode(long double index, std::size_t count) {
    const auto nearest = static_cast<std::size_t>(std::lround(index));
    // Needs count >= 3, or the bounds would cross; BiquadraticBlock checks that. With 10 nodes,
    // index 0.3 gives 1 and index 9 gives 8.
    return std::clamp<std::size_t>(nearest, 1, count - 2);
}

} // namespace

std::optional<long double> Bilinear(const GeotiffGrid& grid, std::size_t band,
                                    const EastNorth& position) {
    const long double column = grid.ColumnOf(position.East);
    const long double row = grid.RowOf(position.North);
    if (grid.Columns < 2 || grid.Rows < 2 || !WithinNodes(grid, column, row)) {
        return std::nullopt;
    }
    // Keeps c0 + 1 on the grid at the last node: column 9 of 10 gives c0 = 8 and u = 1, not a read
    // beyond the row.
    const std::size_t c0 = std::min(static_cast<std::size_t>(column), grid.Columns - 2);
    const std::size_t r0 = std::min(static_cast<std::size_t>(row), grid.Rows - 2);
    const long double u = column - static_cast<long double>(c0);
    const long double v = row - static_cast<long double>(r0);
    const long double v00 = grid.Sample(c0, r0, band);
    const long double v10 = grid.Sample(c0 + 1, r0, band);
    const long double v01 = grid.Sample(c0, r0 + 1, band);
    const long double v11 = grid.Sample(c0 + 1, r0 + 1, band);
    if (grid.IsNoData(v00) || grid.IsNoData(v10) || grid.IsNoData(v01) || grid.IsNoData(v11)) {
        return std::nullopt;
    }
    return (1.0L - v) * ((1.0L - u) * v00 + u * v10) + v * ((1.0L - u) * v01 + u * v11);
}

std::optional<GridNode> BiquadraticBlock(const GeotiffGrid& grid, const EastNorth& position) {
    const long double column = grid.ColumnOf(position.East);
    const long double row = grid.RowOf(position.North);
    if (grid.Columns < 3 || grid.Rows < 3 || !WithinNodes(grid, column, row)) {
        return std::nullopt;
    }
    return GridNode{MiddleNode(column, grid.Columns), MiddleNode(row, grid.Rows)};
}

std::optional<long double> BiquadraticOn(const GeotiffGrid& grid, std::size_t band,
                                         const GridNode& middle, const EastNorth& position) {
    // Near an edge the offset exceeds half a node: column 0.3 with its middle moved to 1 gives t =
    // -0.7.
    const std::array<long double, 3> wc =
        QuadraticWeights(grid.ColumnOf(position.East) - static_cast<long double>(middle.Column));
    const std::array<long double, 3> wr =
        QuadraticWeights(grid.RowOf(position.North) - static_cast<long double>(middle.Row));
    long double sum = 0.0L;
    for (std::size_t j = 0; j < 3; ++j) {
        long double rowSum = 0.0L;
        for (std::size_t i = 0; i < 3; ++i) {
            // Needs a middle at least one node inside the grid on every side, or the unsigned
            // indices run off it.
            const long double value = grid.Sample(middle.Column - 1 + i, middle.Row - 1 + j, band);
            if (grid.IsNoData(value)) {
                return std::nullopt;
            }
            rowSum += wc[i] * value;
        }
        sum += wr[j] * rowSum;
    }
    return sum;
}

std::optional<long double> Biquadratic(const GeotiffGrid& grid, std::size_t band,
                                       const EastNorth& position) {
    const std::optional<GridNode> middle = BiquadraticBlock(grid, position);
    if (!middle) {
        return std::nullopt;
    }
    return BiquadraticOn(grid, band, *middle, position);
}

} // namespace geodesy
