/*
 * Turns a plane point into millimetres on the printed sheet in two ways: as distances from the
 * west and south edge lines, and in right-angled axes laid on the south edge. RecordZmPosition
 * stores both in one slot of the result. The distance from the west edge differs from t where the
 * two edges do not meet at a right angle.
 */
#include "mapsheets/sheet_position.h"

#include "mapsheets/series_scale.h"

#include <cmath>

namespace mapsheets {

namespace {

// Terrain metres to millimetres on the sheet: divided by the scale denominator, then * 1000.
long double ToSheetMm(long double metres, MapSeries series) {
    // With a denominator of 10 000, 25 m become 2.5 mm.
    return metres / ScaleOf(series) * 1000.0L;
}

} // namespace

EdgeDistances EdgeDistancesMm(const Frame& frame, MapSeries series, long double Y, long double X) {
    const Line west = LineThrough(frame.Sw.X, frame.Sw.Y, frame.Nw.X, frame.Nw.Y);
    const Line south = LineThrough(frame.Sw.X, frame.Sw.Y, frame.Se.X, frame.Se.Y);
    const long double dW = SignedDistance(west, Y, X);
    const long double dS = SignedDistance(south, Y, X);
    return {ToSheetMm(dW, series), ToSheetMm(dS, series)};
}

SouthEdgeAxes SouthEdgeAxesMm(const Frame& frame, MapSeries series, long double Y, long double X) {
    const FramePoint& sw = frame.Sw;
    const FramePoint& se = frame.Se;
    const long double dx = sw.X - se.X;
    const long double dy = sw.Y - se.Y;
    const long double length = sqrtl(dx * dx + dy * dy);
    // Unit vector along the south edge towards Se: u southward, v eastward.
    const long double u = (se.X - sw.X) / length;
    // Y grows westward, so the difference is taken the other way round from X to make v positive
    // eastward.
    const long double v = (sw.Y - se.Y) / length;
    const long double t = (X - sw.X) * u + (sw.Y - Y) * v;
    // Solves eastward offset = v * t + u * s for s. With u = 0.6 and v = 0.8, a point 80 m north
    // and 60 m east of Sw has t = 0 and s = 60 / 0.6 = 100 m. An edge running due east has u = 0
    // and cannot be divided by, but there s is simply the northward offset.
    const long double s = u == 0.0L ? sw.X - X : ((sw.Y - Y) - v * t) / u;
    return {ToSheetMm(t, series), ToSheetMm(s, series)};
}

void RecordZmPosition(reclist& found, std::size_t slot, const Frame& frame, MapSeries series,
                      long double Y, long double X) {
    const SouthEdgeAxes axes = SouthEdgeAxesMm(frame, series, Y, X);
    found.AlongSouth[slot] = axes.t;
    found.AboveSouth[slot] = axes.s;
    const EdgeDistances edges = EdgeDistancesMm(frame, series, Y, X);
    found.FromWest[slot] = edges.z;
    found.FromSouth[slot] = edges.j;
}

} // namespace mapsheets
