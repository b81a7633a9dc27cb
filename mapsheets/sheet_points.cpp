/*
 * Converts single points between S-JTSK and ETRS89, one function for each direction, and reports
 * with each result whether the correction grid was used.
 */
#include "mapsheets/sheet_points.h"

#include "geodesy/official/official_way_back.h"

#include <optional>

namespace mapsheets {

LonLat SheetPointToEtrs89(const geodesy::OfficialGrids& grids, const geodesy::PlanePoint& point) {
    const std::optional<geodesy::WayBack> back = geodesy::OfficialWayBack(
        grids, {.Plane = point, .Height = 0.0L}, geodesy::OffTheGrids::Approximate);
    return LonLat{back->Point.Longitude, back->Point.Latitude, back->OnGrid};
}

SheetPlane SheetPointToSjtsk(const geodesy::OfficialGrids& grids,
                             const geodesy::Etrs89Position& position) {
    const geodesy::Etrs89Point point{
        position.Latitude, position.Longitude,
        grids.Geoid.HeightAt(position.Latitude, position.Longitude).value_or(0.0L)};
    geodesy::SjtskResult sjtsk = geodesy::Etrs89ToSjtskHorizontal(grids, point);
    const bool onGrid = sjtsk.Outcome == geodesy::OfficialOutcome::Converted;
    // Any outcome but Converted leads to a second conversion without the grid correction. It
    // overwrites the first result, so onGrid has to be taken before it.
    if (!onGrid) {
        sjtsk = geodesy::Etrs89ToSjtskHorizontal(grids, point, geodesy::GridCorrection::Skip);
    }
    return {sjtsk.Point.Plane, onGrid};
}

} // namespace mapsheets
