#pragma once
// The one way back from S-JTSK to ETRS89 that every part of the program takes: the rows'
// ETRS89 columns, the current map series of a point given in S-JTSK, and the outlines and
// corners of sheets. Where the official route does not hold, the caller chooses between no
// position and a close one.
#include "geodesy/official/official_route.h"

#include <optional>

namespace geodesy {

// What the way back gives where the official route does not hold.
enum class OffTheGrids {
    // No position: off the correction grid, off the quasigeoid, or where its heights do not
    // settle.
    NoPosition,
    // A position all the same, for sheet outlines, which reach beyond the grids: off the
    // correction grid without its correction (OnGrid false); off the quasigeoid, or where its
    // heights do not settle, with the Bessel height taken as 0 m (SjtskToEtrs89Horizontal, about
    // a millimetre apart; the height is then of no use).
    Approximate,
};

struct WayBack {
    Etrs89Point Point;
    bool OnGrid; // false: off the correction grid, converted without its correction
};

// The ETRS89 position of an S-JTSK point (Y, X and its Bpv height) by the official way back
// (SjtskToEtrs89), with the correction grid; elsewhere as `offTheGrids` says.
std::optional<WayBack> OfficialWayBack(const OfficialGrids& grids, const SjtskPoint& point,
                                       OffTheGrids offTheGrids);

} // namespace geodesy
