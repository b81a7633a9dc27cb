#pragma once
// The points of sheet frames and outlines between S-JTSK and ETRS89 by the official route, at
// Bpv 0 m, also where they lie off ČÚZK's grids: the sheet index covers the whole area its
// sheets reach into, the grids only Czechia and a margin.
#include "geodesy/krovak.h"
#include "geodesy/official/official_grids.h"
#include "geodesy/official/official_route.h"

namespace mapsheets {

struct LonLat {
    long double Longitude; // degrees east
    long double Latitude;  // degrees north
    bool OnGrid;           // false: off the correction grid, converted without its correction
};

// The ETRS89 position of an S-JTSK point at Bpv 0 m by the official way back, approximate off
// the grids (geodesy::OfficialWayBack with OffTheGrids::Approximate).
LonLat SheetPointToEtrs89(const geodesy::OfficialGrids& grids, const geodesy::PlanePoint& point);

struct SheetPlane {
    geodesy::PlanePoint Plane;
    bool OnGrid; // false: off the correction grid, converted without its correction
};

// The S-JTSK point of an ETRS89 position at Bpv 0 m by the official route: the ellipsoidal
// height is the quasigeoid's N there (0 m off the quasigeoid, about a millimetre apart), so
// that a point SheetPointToEtrs89 gives comes back to its S-JTSK point (as the official
// route's round trips do). With the correction grid where it holds values, else without it.
SheetPlane SheetPointToSjtsk(const geodesy::OfficialGrids& grids,
                             const geodesy::Etrs89Position& position);

} // namespace mapsheets
