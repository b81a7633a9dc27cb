/*
 * Cuts a sheet's quadrilateral into quarters and works out where a point lies on the sheet, in
 * millimetres. Quartering alternates SelectQuadrant, which reads the edge midpoints, with
 * UpdateEdgeMidpoints, which renews them from the new corners. Measuring takes two routes, the
 * normed west and south edge lines and a unit vector along the south edge, and RecordZmPosition
 * stores the results of both. The overloads that take a Frame derive these values and pass them
 * on, so both forms share one calculation.
 */
#include "mapsheets/sheet_frame.h"

#include <cmath>

namespace mapsheets {

Line LineThrough(const PlanePoint& p, const PlanePoint& q) {
    // Exactly equal X, which includes p equal to q, must branch off here, or the slope would
    // divide by zero.
    if (p.X == q.X) {
        return {-1.0L, 0.0L, p.X};
    }
    const long double a = (q.Y - p.Y) / (q.X - p.X);
    // Through (X 0, Y 10) and (X 2, Y 4), a is -3 and c is 10.
    return {a, -1.0L, p.Y - a * p.X};
}

NormedLine WithNorm(const Line& line) {
    return {line, sqrtl(line.a * line.a + line.b * line.b)};
}

long double SignedDistance(const Line& line, const PlanePoint& point) {
    return SignedDistance(WithNorm(line), point);
}

namespace {

PlanePoint Midpoint(const PlanePoint& p, const PlanePoint& q) {
    return {.X = (p.X + q.X) * 0.5L, .Y = (p.Y + q.Y) * 0.5L};
}

} // namespace

long double ToSheetMm(long double metres, MapSeries series) {
    return metres / ScaleOf(series) * 1000.0L;
}

void UpdateEdgeMidpoints(Frame& frame) {
    frame.WestMid = Midpoint(frame.Sw, frame.Nw);
    frame.NorthMid = Midpoint(frame.Nw, frame.Ne);
    frame.EastMid = Midpoint(frame.Ne, frame.Se);
    frame.SouthMid = Midpoint(frame.Sw, frame.Se);
}

void SelectQuadrant(Frame& frame, int q) {
    frame.Centre.X = (frame.WestMid.X + frame.EastMid.X) * 0.5L;
    frame.Centre.Y = (frame.NorthMid.Y + frame.SouthMid.Y) * 0.5L;
    // The cases read only midpoints and the centre, never a corner, so the order of assignments is
    // free; the corner that stays keeps its exact value.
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

EdgeDistances EdgeDistancesMm(const NormedLine& west, const NormedLine& south, MapSeries series,
                              const PlanePoint& point) {
    const long double dW = SignedDistance(west, point);
    // Positive north for a south edge that runs level or southward towards Se: a is then negative,
    // so a smaller X raises the value.
    const long double dS = SignedDistance(south, point);
    return {ToSheetMm(dW, series), ToSheetMm(dS, series)};
}

EdgeDistances EdgeDistancesMm(const Frame& frame, MapSeries series, const PlanePoint& point) {
    return EdgeDistancesMm(WithNorm(LineThrough(frame.Sw, frame.Nw)),
                           WithNorm(LineThrough(frame.Sw, frame.Se)), series, point);
}

SouthEdgeDirection SouthEdgeDirectionOf(const Frame& frame) {
    const PlanePoint& sw = frame.Sw;
    const PlanePoint& se = frame.Se;
    const long double dx = sw.X - se.X;
    const long double dy = sw.Y - se.Y;
    const long double length = sqrtl(dx * dx + dy * dy);
    // Y grows to the west, so its difference is taken the other way round to make V positive
    // eastward.
    return {sw, (se.X - sw.X) / length, (sw.Y - se.Y) / length};
}

SouthEdgeAxes SouthEdgeAxesMm(const SouthEdgeDirection& south, MapSeries series,
                              const PlanePoint& point) {
    const PlanePoint& sw = south.Sw;
    const long double t = (point.X - sw.X) * south.U + (sw.Y - point.Y) * south.V;
    // The eastward offset equals V * t + U * s, solved here for s; a level edge has U = 0 and
    // takes the northward offset directly. With U 0.6, V 0.8, a point 5 m south and 10 m east of
    // Sw has t = 11 and s = 2.
    const long double s =
        south.U == 0.0L ? sw.X - point.X : ((sw.Y - point.Y) - south.V * t) / south.U;
    return {ToSheetMm(t, series), ToSheetMm(s, series)};
}

SouthEdgeAxes SouthEdgeAxesMm(const Frame& frame, MapSeries series, const PlanePoint& point) {
    return SouthEdgeAxesMm(SouthEdgeDirectionOf(frame), series, point);
}

void RecordZmPosition(reclist& found, std::size_t slot, const NormedLine& west,
                      const NormedLine& south, const SouthEdgeDirection& southEdge,
                      MapSeries series, const PlanePoint& point) {
    // AlongSouth and FromWest differ where the west and south edges are not at right angles. The
    // caller must pass a valid slot; Count is not touched.
    const SouthEdgeAxes axes = SouthEdgeAxesMm(southEdge, series, point);
    found.AlongSouth[slot] = axes.t;
    found.AboveSouth[slot] = axes.s;
    const EdgeDistances edges = EdgeDistancesMm(west, south, series, point);
    found.FromWest[slot] = edges.z;
    found.FromSouth[slot] = edges.j;
}

void RecordZmPosition(reclist& found, std::size_t slot, const Frame& frame, MapSeries series,
                      const PlanePoint& point) {
    RecordZmPosition(found, slot, WithNorm(LineThrough(frame.Sw, frame.Nw)),
                     WithNorm(LineThrough(frame.Sw, frame.Se)), SouthEdgeDirectionOf(frame), series,
                     point);
}

} // namespace mapsheets
