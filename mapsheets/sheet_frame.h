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

// A line with its norm sqrt(a^2 + b^2), worked out once for a line that many points are
// measured from.
struct NormedLine {
    Line L;
    long double Norm;
};
NormedLine WithNorm(const Line& line);

// Signed distance (metres) of the point from the line. For b = -1 it is the line's Y at the
// point's X minus the point's Y: positive east of the line. For the line x = c it is c - X:
// positive north of the line. Both forms give the same bits for the same line.
long double SignedDistance(const Line& line, const PlanePoint& point);
inline long double SignedDistance(const NormedLine& line, const PlanePoint& point) {
    return (line.L.a * point.X + line.L.b * point.Y + line.L.c) / line.Norm;
}

// Each edge midpoint becomes the mean of its edge's two corners; the centre stays.
void UpdateEdgeMidpoints(Frame& frame);

// Sets the centre from the current midpoints (X from west and east, Y from north and south)
// and shrinks the corners to quarter q: 1 north-west, 2 north-east, 3 south-west,
// 4 south-east. Any other q leaves the corners alone. The midpoints are left stale: call
// UpdateEdgeMidpoints next.
void SelectQuadrant(Frame& frame, int q);

// Terrain metres to millimetres on the sheet: divided by the series' scale denominator, then
// times 1000.
long double ToSheetMm(long double metres, MapSeries series);

// Perpendicular distances from the west edge line (z, positive east) and from the south edge
// line (j, positive north).
struct EdgeDistances {
    long double z; // mm
    long double j; // mm
};
EdgeDistances EdgeDistancesMm(const Frame& frame, MapSeries series, const PlanePoint& point);

// The same from the frame's west and south edge lines, LineThrough(Sw, Nw) and
// LineThrough(Sw, Se) with their norms, for a search that measures on the same frames again and
// again and keeps them.
EdgeDistances EdgeDistancesMm(const NormedLine& west, const NormedLine& south, MapSeries series,
                              const PlanePoint& point);

// Axes with origin at the south-west corner: t along the south edge towards the south-east
// corner, s across it, positive north. The south edge must have non-zero length.
struct SouthEdgeAxes {
    long double t; // mm
    long double s; // mm
};
SouthEdgeAxes SouthEdgeAxesMm(const Frame& frame, MapSeries series, const PlanePoint& point);

// The same from what they take of the frame, worked out once: its south-west corner and the
// unit vector along its south edge towards Se.
struct SouthEdgeDirection {
    PlanePoint Sw;
    long double U; // southward
    long double V; // eastward
};
SouthEdgeDirection SouthEdgeDirectionOf(const Frame& frame);
SouthEdgeAxes SouthEdgeAxesMm(const SouthEdgeDirection& south, MapSeries series,
                              const PlanePoint& point);

// Writes the position of the point on a ZM sheet measured on `frame` into slot `slot` (array
// index) of `found`: AlongSouth and AboveSouth, FromWest and FromSouth.
void RecordZmPosition(reclist& found, std::size_t slot, const Frame& frame, MapSeries series,
                      const PlanePoint& point);

// The same from the frame's west and south edge lines and its south edge's direction.
void RecordZmPosition(reclist& found, std::size_t slot, const NormedLine& west,
                      const NormedLine& south, const SouthEdgeDirection& southEdge,
                      MapSeries series, const PlanePoint& point);

} // namespace mapsheets
