#pragma once
// The quadrilateral of one sheet in S-JTSK, the lines and quarters made from it, and where a
// point lies on the printed sheet, in millimetres at the scale of its series.
// Coordinates in metres; X grows to the south, Y to the west. A point is written (Y, X).
#include "mapsheets/reclist.h"

#include <cstddef>

namespace mapsheets {

struct FramePoint {
    long double Y; // metres, westward
    long double X; // metres, southward
};

// Corners clockwise with north up (Sw, Nw, Ne, Se), the midpoints of the edges, and the
// centre at which the frame was last quartered (read by no measurement).
struct Frame {
    FramePoint Sw{}, Nw{}, Ne{}, Se{};
    FramePoint WestMid{}, NorthMid{}, EastMid{}, SouthMid{};
    FramePoint Centre{};
};

// The line a*x + b*y + c = 0, with x the S-JTSK X and y the S-JTSK Y. Either a = -1, b = 0
// (the line x = c) or b = -1, so a^2 + b^2 >= 1.
struct Line {
    long double a, b, c;
};

// The line through (x1, y1) and (x2, y2); x1 = x2 (exactly) gives the line x = x1.
Line LineThrough(long double x1, long double y1, long double x2, long double y2);

// Signed distance (metres) of the point (Y, X) from the line. For b = -1 it is the line's Y at
// the point's X minus the point's Y: positive east of the line. For the line x = c it is c - X:
// positive north of the line.
long double SignedDistance(const Line& line, long double Y, long double X);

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
EdgeDistances EdgeDistancesMm(const Frame& frame, MapSeries series, long double Y, long double X);

// Axes with origin at the south-west corner: t along the south edge towards the south-east
// corner, s across it, positive north. The south edge must have non-zero length.
struct SouthEdgeAxes {
    long double t; // mm
    long double s; // mm
};
SouthEdgeAxes SouthEdgeAxesMm(const Frame& frame, MapSeries series, long double Y, long double X);

// Writes the position of the point (Y, X) on a ZM sheet measured on `frame` into slot
// `slot` (array index) of `found`: AlongSouth and AboveSouth, FromWest and FromSouth.
void RecordZmPosition(reclist& found, std::size_t slot, const Frame& frame, MapSeries series,
                      long double Y, long double X);

} // namespace mapsheets
