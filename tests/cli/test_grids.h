#pragma once
// The ČÚZK grids of the source tree, loaded once for the tests that take the official route.
#include "geodesy/official/official_grids.h"

namespace batch::testing {

inline const geodesy::OfficialGrids& Grids() {
    static const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(DIRU_TEST_GRID_DIR);
    return grids;
}

} // namespace batch::testing
