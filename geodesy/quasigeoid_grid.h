#pragma once
// The ČÚZK quasigeoid CR-2005: the height N of the quasigeoid above the GRS 80 ellipsoid at an
// ETRS89 latitude and longitude, so that the Baltic height (Bpv, EPSG:8357) is H = h - N. Nodes
// every 1.5' in longitude and 1' in latitude; N is interpolated bilinearly.
#include "geodesy/extended.h"
#include "geodesy/geotiff_grid.h"

#include <filesystem>
#include <optional>

namespace geodesy {

class QuasigeoidGrid {
public:
    // Throws GridFileError naming the file unless the grid has one band of geoid heights.
    explicit QuasigeoidGrid(GeotiffGrid grid);

    // N in metres at latitude and longitude (decimal degrees, north and east positive); empty
    // off the grid.
    std::optional<long double> HeightAt(long double latitudeDegrees,
                                        long double longitudeDegrees) const;

    const GeotiffGrid& Grid() const { return grid_; }

private:
    GeotiffGrid grid_;
};

QuasigeoidGrid LoadQuasigeoidGrid(const std::filesystem::path& file);

} // namespace geodesy
