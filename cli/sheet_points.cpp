/*
 * Converts single points between the S-JTSK plane and ETRS89, both ways, retrying with less grid
 * data where the full conversion fails, and returns with each result whether the grid correction
 * went into it.
 */
#include "cli/sheet_points.h"

namespace sjtsk {

LonLat SheetPointToEtrs89(const geodesy::OfficialGrids& grids, const geodesy::PlanePoint& point) {
    const geodesy::SjtskPoint sjtsk{point, 0.0L};
    bool onGrid = true;
    geodesy::Etrs89Result back = geodesy::SjtskToEtrs89(grids, sjtsk);
    if (back.Outcome == geodesy::OfficialOutcome::OutsideCorrectionGrid) {
        onGrid = false;
        back = geodesy::SjtskToEtrs89(grids, sjtsk, geodesy::GridCorrection::Skip);
    }
    // Off the quasigeoid, or where its heights do not settle, the position without them.
    if (back.Outcome != geodesy::OfficialOutcome::Converted) {
        // onGrid carries the earlier choice over, so a point off the quasigeoid alone keeps its
        // grid correction.
        back = geodesy::SjtskToEtrs89Horizontal(
            grids, point, onGrid ? geodesy::GridCorrection::Apply : geodesy::GridCorrection::Skip);
    }
    return LonLat{back.Point.Longitude, back.Point.Latitude, onGrid};
}

SheetPlane SheetPointToSjtsk(const geodesy::OfficialGrids& grids,
                             const geodesy::Etrs89Position& position) {
    // The quasigeoid height stands in as ellipsoidal height, which puts the point at Bpv 0 m, as
    // in SheetPointToEtrs89.
    const geodesy::Etrs89Point point{
        position.Latitude, position.Longitude,
        grids.Geoid.HeightAt(position.Latitude, position.Longitude).value_or(0.0L)};
    geodesy::SjtskResult sjtsk = geodesy::Etrs89ToSjtskHorizontal(grids, point);
    const bool onGrid = sjtsk.Outcome == geodesy::OfficialOutcome::Converted;
    if (!onGrid) {
        sjtsk = geodesy::Etrs89ToSjtskHorizontal(grids, point, geodesy::GridCorrection::Skip);
    }
    return {sjtsk.Point.Plane, onGrid};
}

} // namespace sjtsk
