#pragma once
// S-JTSK points of a sheet outline in ETRS89, by the official way back.
#include "geodesy/official_grids.h"
#include "mapsheets/sheet_frame.h"

#include <vector>

namespace sjtsk {

struct LonLat {
    long double Longitude; // degrees east
    long double Latitude;  // degrees north
    bool OnGrid;           // false: off the correction grid, converted without its correction
};

// The ETRS89 position of (Y, X) at Bpv 0 m by the official way back: with the correction grid
// where it holds values, else without it. Off the quasigeoid the Bessel height is taken as
// 0 m instead (SjtskToEtrs89Horizontal; about a millimetre apart).
LonLat SheetPointToEtrs89(const geodesy::OfficialGrids& grids, const mapsheets::FramePoint& point);

// Longest piece (metres in S-JTSK) into which DensifiedRing cuts an edge. The straight
// lon/lat chord of a piece strays from the straight S-JTSK edge by the piece's length squared
// times some 2.5e-8 /m: 0.1 m for 2 km pieces, 0.015 m for these on the 1:200 000 sheets
// (SheetGeoJson test), inside the 0.05 m the GeoJSON promises.
inline constexpr long double RingPieceLength = 500.0L;

// The outline (clockwise with north up, as NamedSheet holds it) as a closed ring the other
// way round, counter-clockwise from the south-west corner: Sw, then along the south edge,
// ..., back to Sw. Each edge is cut into ceil(length / RingPieceLength) equal pieces.
std::vector<mapsheets::FramePoint> DensifiedRing(const std::vector<mapsheets::FramePoint>& outline);

} // namespace sjtsk
