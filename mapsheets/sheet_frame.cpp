#include "mapsheets/sheet_frame.h"

#include <cmath>

namespace mapsheets {

Line LineThrough(const PlanePoint& p, const PlanePoint& q) {
    if (p.X == q.X) {
        return {-1.0L, 0.0L, p.X};
    }
    const long double a = (q.Y - p.Y) / (q.X - p.X);
    return {a, -1.0L, p.Y - a * p.X};
}

long double SignedDistance(const Line& line, const PlanePoint& point) {
    return (line.a * point.X + line.b * point.Y + line.c) /
           sqrtl(line.a * line.a + line.b * line.b);
}

namespace {

PlanePoint Midpoint(const PlanePoint& p, const PlanePoint& q) {
    return {.X = (p.X + q.X) * 0.5L, .Y = (p.Y + q.Y) * 0.5L};
}

// Terrain metres to millimetres on the sheet: divided by the scale denominator, then * 1000.
long double ToSheetMm(long double metres, MapSeries series) {
    return metres / ScaleOf(series) * 1000.0L;
}

} // namespace

void UpdateEdgeMidpoints(Frame& frame) {
    frame.WestMid = Midpoint(frame.Sw, frame.Nw);
    frame.NorthMid = Midpoint(frame.Nw, frame.Ne);
    frame.EastMid = Midpoint(frame.Ne, frame.Se);
    frame.SouthMid = Midpoint(frame.Sw, frame.Se);
}

void SelectQuadrant(Frame& frame, int q) {
    frame.Centre.X = (frame.WestMid.X + frame.EastMid.X) * 0.5L;
    frame.Centre.Y = (frame.NorthMid.Y + frame.SouthMid.Y) * 0.5L;
    switch (q) {
    case 1: // north-west: Nw stays
        frame.Sw = frame.WestMid;
        frame.Ne = frame.NorthMid;
        frame.Se = frame.Centre;
        break;
    case 2: // north-east: Ne stays
        frame.Sw = frame.Centre;
        frame.Nw = frame.NorthMid;
        frame.Se = frame.EastMid;
        break;
    case 3: // south-west: Sw stays
        frame.Nw = frame.WestMid;
        frame.Ne = frame.Centre;
        frame.Se = frame.SouthMid;
        break;
    case 4: // south-east: Se stays
        frame.Sw = frame.SouthMid;
        frame.Nw = frame.Centre;
        frame.Ne = frame.EastMid;
        break;
    default:
        break;
    }
}

EdgeDistances EdgeDistancesMm(const Frame& frame, MapSeries series, const PlanePoint& point) {
    const Line west = LineThrough(frame.Sw, frame.Nw);
    const Line south = LineThrough(frame.Sw, frame.Se);
    const long double dW = SignedDistance(west, point);
    const long double dS = SignedDistance(south, point);
    return {ToSheetMm(dW, series), ToSheetMm(dS, series)};
}

SouthEdgeAxes SouthEdgeAxesMm(const Frame& frame, MapSeries series, const PlanePoint& point) {
    const PlanePoint& sw = frame.Sw;
    const PlanePoint& se = frame.Se;
    const long double dx = sw.X - se.X;
    const long double dy = sw.Y - se.Y;
    const long double length = sqrtl(dx * dx + dy * dy);
    // Unit vector along the south edge towards Se: u southward, v eastward.
    const long double u = (se.X - sw.X) / length;
    const long double v = (sw.Y - se.Y) / length;
    const long double t = (point.X - sw.X) * u + (sw.Y - point.Y) * v;
    const long double s = u == 0.0L ? sw.X - point.X : ((sw.Y - point.Y) - v * t) / u;
    return {ToSheetMm(t, series), ToSheetMm(s, series)};
}

void RecordZmPosition(reclist& found, std::size_t slot, const Frame& frame, MapSeries series,
                      const PlanePoint& point) {
    const SouthEdgeAxes axes = SouthEdgeAxesMm(frame, series, point);
    found.AlongSouth[slot] = axes.t;
    found.AboveSouth[slot] = axes.s;
    const EdgeDistances edges = EdgeDistancesMm(frame, series, point);
    found.FromWest[slot] = edges.z;
    found.FromSouth[slot] = edges.j;
}

} // namespace mapsheets
