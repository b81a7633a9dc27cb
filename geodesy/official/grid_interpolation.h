#pragma once
// Interpolation in one band of a GeoTIFF grid at a model position: bilinear, and biquadratic
// on the 3 x 3 nodes around the nearest one.
#include "geodesy/official/geotiff_grid.h"

#include <cstddef>
#include <optional>

namespace geodesy {

// A position in a grid's model coordinates: East the easting (metres) or the longitude
// (degrees, east positive), North the northing or the latitude.
struct EastNorth {
    long double East;
    long double North;
};

// Interpolation in one band of a grid at a model position. Both give nothing where the position
// lies off the grid's nodes or a node they use holds the no-data value.

// Bilinear in the cell around the position (four nodes).
std::optional<long double> Bilinear(const GeotiffGrid& grid, std::size_t band,
                                    const EastNorth& position);

// The middle node of the 3 x 3 block a biquadratic interpolation at a position uses: the node
// nearest to it, moved inwards next to the edge. Empty off the grid's nodes.
struct GridNode {
    std::size_t Column;
    std::size_t Row;
    bool operator==(const GridNode&) const = default;
};
std::optional<GridNode> BiquadraticBlock(const GeotiffGrid& grid, const EastNorth& position);

// Biquadratic (Lagrange, tensor product) on the 3 x 3 nodes around the given middle node; the
// position may lie outside them. Empty where one of the nine holds no data.
std::optional<long double> BiquadraticOn(const GeotiffGrid& grid, std::size_t band,
                                         const GridNode& middle, const EastNorth& position);

// Biquadratic on the block of BiquadraticBlock. The value jumps where the nearest node changes,
// half-way between nodes.
std::optional<long double> Biquadratic(const GeotiffGrid& grid, std::size_t band,
                                       const EastNorth& position);

} // namespace geodesy
