/*
 * Checks that a loaded raster is a quasigeoid grid before keeping it, then answers height queries
 * by bilinear interpolation in its single band.
 */
#include "geodesy/quasigeoid_grid.h"

#include "geodesy/grid_interpolation.h"
#include "geodesy/utf8_path.h"

#include <utility>

namespace geodesy {

QuasigeoidGrid::QuasigeoidGrid(GeotiffGrid grid) : grid_(std::move(grid)) {
    // A grid without TYPE metadata is accepted; only a different type is refused.
    const std::optional<std::string> type = grid_.MetadataValue("TYPE", std::nullopt);
    if (grid_.Bands != 1 || (type && *type != "VERTICAL_OFFSET_GEOGRAPHIC_TO_VERTICAL")) {
        throw GridFileError("grid file " + Utf8Name(grid_.File) +
                            ": not a quasigeoid grid (one band of geoid heights expected)");
    }
}

std::optional<long double> QuasigeoidGrid::HeightAt(long double latitudeDegrees,
                                                    long double longitudeDegrees) const {
    // Bilinear takes longitude before latitude, the reverse of this method's parameters.
    return Bilinear(grid_, 0, longitudeDegrees, latitudeDegrees);
}

QuasigeoidGrid LoadQuasigeoidGrid(const std::filesystem::path& file) {
    return QuasigeoidGrid(LoadGeotiffGrid(file));
}

} // namespace geodesy
