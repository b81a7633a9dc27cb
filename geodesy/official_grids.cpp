/*
 * Joins the data directory to two fixed file names and loads the correction table first, then the
 * quasigeoid.
 */
#include "geodesy/official_grids.h"

namespace geodesy {

OfficialGrids LoadOfficialGrids(const std::filesystem::path& dataDirectory) {
    return {LoadCorrectionGrid(dataDirectory / CorrectionGridFileName),
            LoadQuasigeoidGrid(dataDirectory / QuasigeoidFileName)};
}

} // namespace geodesy
