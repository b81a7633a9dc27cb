#pragma once
// Where a point lies on a printed sheet, in millimetres at the scale of its series.
#include "mapsheets/reclist.h"
#include "mapsheets/sheet_frame.h"

#include <cstddef>

namespace mapsheets {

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
