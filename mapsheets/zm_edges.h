#pragma once
// The exact test of a point against a ZM sheet: its four edge lines, on which side of each the
// sheet lies, and the tolerance of 0.05 mm on the map within which a point passes an edge on
// either side.
#include "mapsheets/reclist.h"
#include "mapsheets/sheet_frame.h"

#include <array>
#include <cstdint>

namespace mapsheets {

// A point closer than tolerance = scale denominator * this (metres) to a ZM edge passes it on
// either side: 0.05 mm on the map, e.g. 0.5 m at 1:10 000.
inline constexpr long double ZmEdgeTolerancePerScale = 5e-05L;

inline constexpr long double ZmEdgeTolerance(MapSeries series) {
    return ScaleOf(series) * ZmEdgeTolerancePerScale;
}

// On which side of each edge line of a ZM sheet its inner points lie: the sign of the signed
// distance (SignedDistance) of a point inside the sheet from its west, south, north and east
// edge lines, in that order, with the lines built by LineThrough from the corners Sw-Nw, Sw-Se,
// Nw-Ne and Ne-Se.
inline constexpr std::array<std::int32_t, 4> EdgeSideSigns = {+1, +1, -1, -1};

// The west, south, north and east edge lines of a sheet's frame, in the order of
// EdgeSideSigns, each with its norm.
using ZmEdges = std::array<NormedLine, 4>;
ZmEdges ZmEdgesOf(const Frame& frame);

// Whether the point lies on the sheet: for every edge, on the sheet's side or closer than
// `tolerance` metres. A point on the common edge of two sheets lies on both.
bool PassesZmEdges(const ZmEdges& edges, long double tolerance, const PlanePoint& point);

} // namespace mapsheets
