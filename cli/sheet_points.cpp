#include "cli/sheet_points.h"

#include "geodesy/official_route.h"

#include <cmath>
#include <cstddef>

namespace sjtsk {

LonLat SheetPointToEtrs89(const geodesy::OfficialGrids& grids, const mapsheets::FramePoint& point) {
    const geodesy::SjtskPoint sjtsk{point.X, point.Y, 0.0L};
    bool onGrid = true;
    geodesy::Etrs89Result back = geodesy::SjtskToEtrs89(grids, sjtsk);
    if (back.Outcome == geodesy::OfficialOutcome::OutsideCorrectionGrid) {
        onGrid = false;
        back = geodesy::SjtskToEtrs89(grids, sjtsk, geodesy::GridCorrection::Skip);
    }
    if (back.Outcome == geodesy::OfficialOutcome::OutsideQuasigeoid) {
        back = geodesy::SjtskToEtrs89Horizontal(grids, point.X, point.Y,
                                                onGrid ? geodesy::GridCorrection::Apply
                                                       : geodesy::GridCorrection::Skip);
    }
    return LonLat{back.Point.Longitude, back.Point.Latitude, onGrid};
}

std::vector<mapsheets::FramePoint>
DensifiedRing(const std::vector<mapsheets::FramePoint>& outline) {
    std::vector<mapsheets::FramePoint> ring;
    const std::size_t n = outline.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Counter-clockwise: from vertex k back to vertex k - 1 of the clockwise outline.
        const mapsheets::FramePoint& from = outline[(n - k) % n];
        const mapsheets::FramePoint& to = outline[n - 1 - k];
        const long double length = hypotl(to.Y - from.Y, to.X - from.X);
        const long double pieces = fmaxl(1.0L, ceill(length / RingPieceLength));
        const auto count = static_cast<int>(pieces);
        for (int i = 0; i < count; ++i) {
            const long double t = static_cast<long double>(i) / pieces;
            ring.push_back({from.Y + t * (to.Y - from.Y), from.X + t * (to.X - from.X)});
        }
    }
    ring.push_back(outline[0]);
    return ring;
}

} // namespace sjtsk
