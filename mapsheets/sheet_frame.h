#pragma once
// The quadrilateral of one sheet in S-JTSK, the lines and quarters made from it, and where a
// point lies on the printed sheet, in millimetres at the scale of its series.
// Coordinates in metres; X grows to the south, Y to the west.
#include "geodesy/krovak.h"
#include "mapsheets/reclist.h"

#include <cstddef>

namespace mapsheets {

// Every point of a frame, and every point tested against one, is an S-JTSK plane point.
using geodesy::PlanePoint;

// Corners clockwise with north up (Sw, Nw, Ne, Se), the midpoints of the edges, and the
// centre at which the frame was last quartered (read by no measurement).
struct Frame {
    PlanePoint Sw{}, Nw{}, Ne{}, Se{};
    PlanePoint WestMid{}, NorthMid{}, EastMid{}, SouthMid{};
    PlanePoint Centre{};
};

// The line a*x + b*y + c = 0, with x the S-JTSK X and y the S-JTSK Y. Either a = -1, b = 0
// (the line x = c) or b = -1, so a^2 + b^2 >= 1.
struct Line {
    long double a, b, c;
};

// The line through p and q; p.X = q.X (exactly) gives the line x = p.X.
Line LineThrough(const PlanePoint& p, const PlanePoint& q);

// Signed distance (metres) of the point from the line. For b = -1 it is the line's Y at the
// point's X minus the point's Y: positive east of the line. For the line x = c it is c - X:
// positive north of the line.
long double SignedDistance(const Line& line, const PlanePoint& point);

// Each edge midpoint becomes the mean of its edge's two corners; the centre stays.
void UpdateEdgeMidpoints(Frame& frame);

// Sets the centre from the current midpoints (X from west and east, Y from north and south)
// and shrinks the corners to quarter q: 1 north-west, 2 north-east, 3 south-west,
// 4 south-east. Any other q leaves the corners alone. The midpoints are left stale: call
// UpdateEdgeMidpoints next.
void SelectQuadrant(Frame& frame, int q);

// Perpendicular distances from the west edge line (z, positive east) and from the south edge
// line (j, positive north).
struct EdgeDistances {
    long double z; // mm
    long double j; // mm
};
EdgeDistances EdgeDistancesMm(const Frame& frame, MapSeries series, const PlanePoint& point);

// Axes with origin at the south-west corner: t along the south edge towards the south-east
// corner, s across it, positive north. The south edge must have non-zero length.
struct SouthEdgeAxes {
    long double t; // mm
    long double s; // mm
};
SouthEdgeAxes SouthEdgeAxesMm(const Frame& frame, MapSeries series, const PlanePoint& point);

// Writes the position of the point on a ZM sheet measured on `frame` into slot `slot` (array
// index) of `found`: AlongSouth and AboveSouth, FromWest and FromSouth.
void RecordZmPosition(reclist& found, std::size_t slot, const Frame& frame, MapSeries series,
                      const PlanePoint& point);

} // namespace mapsheets
