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

// Biquadratic (Lagrange, tensor product) on the 3 x 3 nodes around the node nearest to the
// position; next to the edge the block is moved inwards to stay on the grid.
std::optional<long double> Biquadratic(const GeotiffGrid& grid, std::size_t band, long double x,
                                       long double y);

} // namespace geodesy
