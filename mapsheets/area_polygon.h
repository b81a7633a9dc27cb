#pragma once
// Polygons in the plane of one system: S-JTSK (U = Y, V = X, metres), ETRS89 (U = longitude,
// V = latitude, degrees) or TM33 (U = E, V = N, metres). In each of them a ring that runs
// counter-clockwise on the map has a positive signed area (S-JTSK's Y, X is the map's east,
// north turned by half a turn). Rings are open: the last vertex joins the first.
#include <span>
#include <vector>

namespace mapsheets {

struct PlaneVertex {
    long double U, V;
    friend bool operator==(const PlaneVertex&, const PlaneVertex&) = default;
};

using Ring = std::vector<PlaneVertex>;

// One polygon: Rings[0] its outline, the others its holes.
struct AreaPolygon {
    std::vector<Ring> Rings;
};

struct PlaneBox {
    long double MinU, MaxU, MinV, MaxV;
};

// Twice the signed area of the ring by the shoelace formula: positive counter-clockwise.
long double TwiceSignedArea(const Ring& ring);

PlaneBox BoxOf(std::span<const PlaneVertex> vertices);

// Whether the box of `a` and that of `b` share a point (edges included).
bool BoxesMeet(const PlaneBox& a, const PlaneBox& b);

// The four corners of a box, counter-clockwise.
Ring BoxRing(const PlaneBox& box);

// Twice the signed area of the triangle a, b, c: positive when c lies left of a -> b.
long double Orientation(const PlaneVertex& a, const PlaneVertex& b, const PlaneVertex& c);

// The ring cut to the convex polygon `convex` (counter-clockwise) by Sutherland and Hodgman's
// clipping, one half-plane after the other. Where the ring leaves the convex polygon and comes
// back, the result runs along the clipping edge and back (edges of no area), so the signed area
// of the result is exactly that of the part of the ring inside `convex`, for any ring, convex
// or not, outline or hole. Empty (or fewer than three vertices) when nothing lies inside.
Ring ClipToConvex(const Ring& ring, std::span<const PlaneVertex> convex);

// Whether p lies inside the ring by the crossing number (even-odd rule). A point on an edge may
// come out either way.
bool InsideRing(const PlaneVertex& p, const Ring& ring);

// Outline counter-clockwise, holes clockwise, so that the signed areas of the rings add up to
// the polygon's area.
void OrientRings(AreaPolygon& polygon);

} // namespace mapsheets
