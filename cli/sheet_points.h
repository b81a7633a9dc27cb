#pragma once
// S-JTSK points of a sheet outline in ETRS89, by the official way back.
#include "geodesy/official_grids.h"
#include "mapsheets/sheet_frame.h"

#include <optional>
#include <vector>

namespace sjtsk {

struct LonLat {
    long double Longitude; // degrees east
    long double Latitude;  // degrees north
    bool OnGrid;           // false: off the correction grid, converted without its correction
};

// The ETRS89 position of (Y, X) at Bpv 0 m (the height moves the position by well under a
// millimetre): with the correction grid where it holds values, else without it. Nothing when
// the position lies off the quasigeoid.
std::optional<LonLat> SheetPointToEtrs89(const geodesy::OfficialGrids& grids,
                                         const mapsheets::FramePoint& point);

// Longest piece (metres in S-JTSK) into which DensifiedRing cuts an edge. The lon/lat chord of
// a piece then strays at most about 1 mm from the straight S-JTSK edge (ring_bound test), far
// inside the 0.05 m promised.
inline constexpr long double RingPieceLength = 2000.0L;

// The outline (clockwise with north up, as NamedSheet holds it) as a closed ring the other
// way round, counter-clockwise from the south-west corner: Sw, then along the south edge,
// ..., back to Sw. Each edge is cut into ceil(length / RingPieceLength) equal pieces.
std::vector<mapsheets::FramePoint> DensifiedRing(const std::vector<mapsheets::FramePoint>& outline);

} // namespace sjtsk
