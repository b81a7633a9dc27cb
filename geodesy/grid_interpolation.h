#pragma once
// Interpolation in one band of a GeotiffGrid at a model position (x east or longitude, y north
// or latitude). Both give nothing where the position lies off the grid's nodes or a node they
// use holds the no-data value.
#include "geodesy/extended.h"
#include "geodesy/geotiff_grid.h"

#include <cstddef>
#include <optional>

namespace geodesy {

// Bilinear in the cell around the position (four nodes).
std::optional<long double> Bilinear(const GeotiffGrid& grid, std::size_t band, long double x,
                                    long double y);

// The middle node of the 3 x 3 block a biquadratic interpolation at a position uses: the node
// nearest to it, moved inwards next to the edge. Empty off the grid's nodes.
struct GridNode {
    std::size_t Column;
    std::size_t Row;
    bool operator==(const GridNode&) const = default;
};
std::optional<GridNode> BiquadraticBlock(const GeotiffGrid& grid, long double x, long double y);

// Biquadratic (Lagrange, tensor product) on the 3 x 3 nodes around the given middle node; the
// position may lie outside them. Empty where one of the nine holds no data.
std::optional<long double> BiquadraticOn(const GeotiffGrid& grid, std::size_t band,
                                         const GridNode& middle, long double x, long double y);

// Biquadratic on the block of BiquadraticBlock. The value jumps where the nearest node changes,
// half-way between nodes.
std::optional<long double> Biquadratic(const GeotiffGrid& grid, std::size_t band, long double x,
                                       long double y);

} // namespace geodesy
