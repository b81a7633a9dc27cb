/*
 * Tries the full official route first and, only if the caller accepts an approximate position,
 * falls back in steps: without the correction grid, then without the quasigeoid.
 */
#include "geodesy/official/official_way_back.h"

namespace geodesy {

std::optional<WayBack> OfficialWayBack(const OfficialGrids& grids, const SjtskPoint& point,
                                       OffTheGrids offTheGrids) {
    Etrs89Result back = SjtskToEtrs89(grids, point);
    if (back.Outcome == OfficialOutcome::Converted) {
        return WayBack{back.Point, true};
    }
    if (offTheGrids == OffTheGrids::NoPosition) {
        return std::nullopt;
    }
    bool onGrid = true;
    if (back.Outcome == OfficialOutcome::OutsideCorrectionGrid) {
        onGrid = false;
        back = SjtskToEtrs89(grids, point, GridCorrection::Skip);
    }
    // Off the quasigeoid, or where its heights do not settle, the position without them.
    if (back.Outcome != OfficialOutcome::Converted) {
        // Cannot fail: Apply is passed only when the first call already got past the correction
        // grid, and Skip needs no grid, so Point is valid below.
        back = SjtskToEtrs89Horizontal(grids, point.Plane,
                                       onGrid ? GridCorrection::Apply : GridCorrection::Skip);
    }
    return WayBack{back.Point, onGrid};
}

} // namespace geodesy
