#pragma once
// The two ČÚZK grids the official route needs, loaded together from a data directory.
#include "geodesy/correction_grid.h"
#include "geodesy/quasigeoid_grid.h"

#include <filesystem>

namespace geodesy {

// File names in the data directory.
inline constexpr const char* CorrectionGridFileName = "cz_cuzk_table_-y-x_3_v1710.tif";
inline constexpr const char* QuasigeoidFileName = "cz_cuzk_CR-2005.tif";

struct OfficialGrids {
    CorrectionGrid Table;
    QuasigeoidGrid Geoid;
};

// Throws GridFileError naming the file that is missing or damaged.
OfficialGrids LoadOfficialGrids(const std::filesystem::path& dataDirectory);

} // namespace geodesy
