/*
 * Supplies the plane geometry on which the area and fault code rests: signed areas, boxes, side
 * tests, clipping and point location. Rings are open, so loops join the last vertex to the first.
 * Counter-clockwise is positive throughout, and clipping depends on it, because it keeps what lies
 * left of each edge of the convex ring.
 */
#include "mapsheets/area_polygon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace mapsheets {

long double TwiceSignedArea(const Ring& ring) {
    long double sum = 0.0L;
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
        const PlaneVertex& p = ring[i];
        const PlaneVertex& q = ring[(i + 1) % n];
        // The ring (0,0), (2,0), (2,1), (0,1) sums to 0 + 2 + 2 + 0 = 4, twice its area of 2;
        // reversed, it gives -4.
        sum += p.U * q.V - q.U * p.V;
    }
    return sum;
}

PlaneBox BoxOf(std::span<const PlaneVertex> vertices) {
    // Starting inside out lets the first vertex set all four sides. With no vertices the box stays
    // so and meets no other box.
    PlaneBox box{INFINITY, -INFINITY, INFINITY, -INFINITY};
    for (const PlaneVertex& p : vertices) {
        box.MinU = fminl(box.MinU, p.U);
        box.MaxU = fmaxl(box.MaxU, p.U);
        box.MinV = fminl(box.MinV, p.V);
        box.MaxV = fmaxl(box.MaxV, p.V);
    }
    return box;
}

bool BoxesMeet(const PlaneBox& a, const PlaneBox& b) {
    return a.MinU <= b.MaxU && b.MinU <= a.MaxU && a.MinV <= b.MaxV && b.MinV <= a.MaxV;
}

Ring BoxRing(const PlaneBox& box) {
    return {{box.MinU, box.MinV}, {box.MaxU, box.MinV}, {box.MaxU, box.MaxV}, {box.MinU, box.MaxV}};
}

long double Orientation(const PlaneVertex& a, const PlaneVertex& b, const PlaneVertex& c) {
    // Positive when c lies left of a -> b, negative to the right, zero on the line.
    return (b.U - a.U) * (c.V - a.V) - (b.V - a.V) * (c.U - a.U);
}

namespace {

// Where the segment p -> q crosses the line a -> b, given the orientations of p and q to it.
PlaneVertex Crossing(const PlaneVertex& p, const PlaneVertex& q, long double sideP,
                     long double sideQ) {
    // Called only when the sides have opposite signs, so the divisor is not zero. Sides of 3 and
    // -1 give t = 0.75.
    const long double t = sideP / (sideP - sideQ);
    return {p.U + t * (q.U - p.U), p.V + t * (q.V - p.V)};
}

// The ring cut to the half-plane left of a -> b (the line included), into `out`.
void ClipToHalfPlane(const Ring& ring, const PlaneVertex& a, const PlaneVertex& b, Ring& out) {
    out.clear();
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PlaneVertex& p = ring[i];
        const PlaneVertex& q = ring[(i + 1) % n];
        const long double sideP = Orientation(a, b, p);
        const long double sideQ = Orientation(a, b, q);
        if (sideP >= 0.0L) {
            out.push_back(p);
            // A vertex exactly on the line is its own crossing point; requiring sideP > 0 avoids
            // adding it twice.
            if (sideQ < 0.0L && sideP > 0.0L) {
                out.push_back(Crossing(p, q, sideP, sideQ));
            }
        } else if (sideQ > 0.0L) {
            out.push_back(Crossing(p, q, sideP, sideQ));
        }
    }
}

} // namespace

// `convex` must be counter-clockwise. A concave ring cut into several parts comes back as one
// ring, its parts joined by edges along the cutting line whose areas cancel.
Ring ClipToConvex(const Ring& ring, std::span<const PlaneVertex> convex) {
    Ring current = ring;
    Ring next;
    next.reserve(ring.size() + convex.size());
    for (std::size_t k = 0, n = convex.size(); k < n && current.size() >= 3; ++k) {
        ClipToHalfPlane(current, convex[k], convex[(k + 1) % n], next);
        current.swap(next);
    }
    if (current.size() < 3) {
        current.clear();
    }
    return current;
}

bool InsideRing(const PlaneVertex& p, const Ring& ring) {
    bool inside = false;
    for (std::size_t i = 0, n = ring.size(), j = n - 1; i < n; j = i++) {
        const PlaneVertex& a = ring[i];
        const PlaneVertex& b = ring[j];
        // The strict test on both ends counts a vertex level with p consistently for the two edges
        // meeting there. It also skips horizontal edges, so the division is never by zero.
        if ((a.V > p.V) != (b.V > p.V) &&
            p.U < a.U + (b.U - a.U) * (p.V - a.V) / (b.V - a.V)) {
            inside = !inside;
        }
    }
    return inside;
}

void OrientRings(AreaPolygon& polygon) {
    for (std::size_t k = 0; k < polygon.Rings.size(); ++k) {
        Ring& ring = polygon.Rings[k];
        const bool counterClockwise = TwiceSignedArea(ring) > 0.0L;
        // Ring 0 should be counter-clockwise and the others clockwise; a ring is reversed when it
        // disagrees.
        if (counterClockwise != (k == 0)) {
            std::reverse(ring.begin(), ring.end());
        }
    }
}

} // namespace mapsheets
