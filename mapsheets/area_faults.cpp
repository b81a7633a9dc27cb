/*
 * Looks for the first fault in a set of polygons in stages, each relying on the ones before. Rings
 * without area go first, then a sweep over the edges of all rings finds crossings and forbidden
 * contacts. Once no rings of a polygon meet, a single vertex is enough to place each hole, and
 * last the outline vertices are tested against the other polygons to find overlaps. The search
 * stops at the first fault, so what is reported depends on this order.
 */
#include "mapsheets/area_faults.h"

#include "elementary/hypot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace mapsheets {
namespace {

// One edge of a ring: from vertex Index to the next.
struct Edge {
    // Polygon, Ring and Index let the sweep recognise neighbouring edges after sorting has
    // destroyed the ring order.
    std::size_t Polygon, Ring, Index;
    PlaneVertex A, B;
    PlaneBox Box;
};

std::vector<Edge> EdgesOf(std::span<const AreaPolygon> polygons) {
    std::vector<Edge> edges;
    for (std::size_t p = 0; p < polygons.size(); ++p) {
        for (std::size_t r = 0; r < polygons[p].Rings.size(); ++r) {
            const Ring& ring = polygons[p].Rings[r];
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const PlaneVertex& a = ring[i];
                // The modulo closes the open ring: in a triangle, edge 2 runs from vertex 2 back
                // to vertex 0.
                const PlaneVertex& b = ring[(i + 1) % ring.size()];
                const PlaneVertex ends[] = {a, b};
                edges.push_back({p, r, i, a, b, BoxOf(ends)});
            }
        }
    }
    return edges;
}

// Whether c, known to lie on the line through a and b, lies within the segment a, b.
bool WithinSegment(const PlaneVertex& a, const PlaneVertex& b, const PlaneVertex& c) {
    return fminl(a.U, b.U) <= c.U && c.U <= fmaxl(a.U, b.U) && fminl(a.V, b.V) <= c.V &&
           c.V <= fmaxl(a.V, b.V);
}

long double Sign(long double x) {
    return x > 0.0L ? 1.0L : (x < 0.0L ? -1.0L : 0.0L);
}

// Whether the two segments cross at a point inside both.
bool CrossProperly(const Edge& e, const Edge& f) {
    // Each segment must have the other's ends strictly on opposite sides. For (0,0)-(2,2) and
    // (0,2)-(2,0) the orientations are 4, -4 and -4, 4, so both products are -1. An end lying on
    // the other line gives 0, so mere contact does not count. Multiplying signs instead of
    // orientations keeps tiny values from underflowing to zero.
    return Sign(Orientation(e.A, e.B, f.A)) * Sign(Orientation(e.A, e.B, f.B)) < 0.0L &&
           Sign(Orientation(f.A, f.B, e.A)) * Sign(Orientation(f.A, f.B, e.B)) < 0.0L;
}

// Whether the two segments share any point.
bool Meet(const Edge& e, const Edge& f) {
    const long double o1 = Orientation(e.A, e.B, f.A);
    const long double o2 = Orientation(e.A, e.B, f.B);
    const long double o3 = Orientation(f.A, f.B, e.A);
    const long double o4 = Orientation(f.A, f.B, e.B);
    if (Sign(o1) * Sign(o2) < 0.0L && Sign(o3) * Sign(o4) < 0.0L) {
        return true;
    }
    // A zero orientation only puts the end on the infinite line through the other segment, so its
    // position along the segment must be checked too. This also catches collinear segments that
    // overlap, where all four orientations are zero.
    return (o1 == 0.0L && WithinSegment(e.A, e.B, f.A)) ||
           (o2 == 0.0L && WithinSegment(e.A, e.B, f.B)) ||
           (o3 == 0.0L && WithinSegment(f.A, f.B, e.A)) ||
           (o4 == 0.0L && WithinSegment(f.A, f.B, e.B));
}

// Edges that follow each other in one ring share a vertex; they are at fault only when the
// second turns straight back along the first.
bool Adjacent(const Edge& e, const Edge& f, std::size_t ringSize) {
    return e.Polygon == f.Polygon && e.Ring == f.Ring &&
           ((e.Index + 1) % ringSize == f.Index || (f.Index + 1) % ringSize == e.Index);
}

// Collinear edges with a negative dot product reverse direction: (0,0) to (4,0) to (1,0) gives 4 *
// -3 = -12. A vertex in the middle of a straight side gives a positive product and passes.
bool TurnsBack(const Edge& first, const Edge& second) {
    // second.A == first.B
    return Orientation(first.A, first.B, second.B) == 0.0L &&
           (first.B.U - first.A.U) * (second.B.U - second.A.U) +
                   (first.B.V - first.A.V) * (second.B.V - second.A.V) <
               0.0L;
}

} // namespace

std::string RingName(std::size_t ring) {
    return ring == 0 ? "the outline" : "hole " + std::to_string(ring);
}

namespace {

std::optional<AreaFault> EdgeFault(const Edge& e, const Edge& f,
                                   std::span<const AreaPolygon> polygons,
                                   std::span<const std::string> labels) {
    const std::string& label = labels[e.Polygon];
    // Neighbouring polygons may share corners and edges, so only a proper crossing counts between
    // them. Within one polygon the rule is stricter: any contact is a fault, except at the vertex
    // joining two consecutive edges.
    if (e.Polygon != f.Polygon) {
        if (CrossProperly(e, f)) {
            return AreaFault{label + " and " + labels[f.Polygon] + " overlap", e.B};
        }
        return std::nullopt;
    }
    const std::size_t size = polygons[e.Polygon].Rings[e.Ring].size();
    if (Adjacent(e, f, size)) {
        // The sweep delivers edges by their position along U, so f may come before e in the ring;
        // TurnsBack needs them in ring order.
        const bool eFirst = (e.Index + 1) % size == f.Index;
        const bool back = eFirst ? TurnsBack(e, f) : TurnsBack(f, e);
        if (back) {
            return AreaFault{RingName(e.Ring) + " of " + label + " turns back on itself",
                             eFirst ? e.B : f.B};
        }
        return std::nullopt;
    }
    if (!Meet(e, f)) {
        return std::nullopt;
    }
    if (e.Ring == f.Ring) {
        return AreaFault{RingName(e.Ring) + " of " + label + " crosses or touches itself", e.B};
    }
    // Ordering the two ring numbers names the outline or the lower hole first, whichever edge the
    // sweep met first. The place given is an end of edge e, near the contact but not computed as
    // the contact point.
    return AreaFault{RingName(std::min(e.Ring, f.Ring)) + " and " +
                         RingName(std::max(e.Ring, f.Ring)) + " of " + label +
                         " cross or touch",
                     e.B};
}

// Any two edges that meet, by a sweep along U.
std::optional<AreaFault> CrossingFault(std::span<const AreaPolygon> polygons,
                                       std::span<const std::string> labels) {
    std::vector<Edge> edges = EdgesOf(polygons);
    // With edges sorted by their smallest U, the inner loop can stop at the first edge that starts
    // beyond the right end of edge i, since all later ones start at least as far right. The
    // comparison is inclusive so that edges touching at one U are still tested.
    std::sort(edges.begin(), edges.end(),
              [](const Edge& e, const Edge& f) { return e.Box.MinU < f.Box.MinU; });
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (std::size_t j = i + 1; j < edges.size() && edges[j].Box.MinU <= edges[i].Box.MaxU;
             ++j) {
            if (!BoxesMeet(edges[i].Box, edges[j].Box)) {
                continue;
            }
            if (auto fault = EdgeFault(edges[i], edges[j], polygons, labels)) {
                return fault;
            }
        }
    }
    return std::nullopt;
}

// Whether p lies on an edge of the ring, within a few units in the last place of its
// coordinates (a vertex of a neighbour that lies on this one's edge, converted apart).
bool OnRing(const PlaneVertex& p, const Ring& ring) {
    const long double scale = fmaxl(fabsl(p.U), fabsl(p.V));
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const PlaneVertex& a = ring[i];
        const PlaneVertex& b = ring[(i + 1) % ring.size()];
        const long double length = elementary::Hypot(b.U - a.U, b.V - a.V);
        // Orientation equals the edge's length times the distance of p from its line, so this
        // bounds the distance by 1e-12 of the larger coordinate: 1e-6 for a coordinate of
        // 1,000,000.
        if (fabsl(Orientation(a, b, p)) <= 1e-12L * scale * length && WithinSegment(a, b, p)) {
            return true;
        }
    }
    return false;
}

bool OnPolygon(const PlaneVertex& p, const AreaPolygon& polygon) {
    return std::any_of(polygon.Rings.begin(), polygon.Rings.end(),
                       [&p](const Ring& ring) { return OnRing(p, ring); });
}

bool InsidePolygon(const PlaneVertex& p, const AreaPolygon& polygon) {
    // Ring 0 is the outline and the rest are holes. InsideRing may go either way for a point on an
    // edge, so the caller also asks OnPolygon.
    if (!InsideRing(p, polygon.Rings[0])) {
        return false;
    }
    return std::none_of(polygon.Rings.begin() + 1, polygon.Rings.end(),
                        [&p](const Ring& hole) { return InsideRing(p, hole); });
}

// Holes inside their outline and outside each other; no ring crosses another (checked
// before), so one vertex tells where a whole ring lies.
std::optional<AreaFault> HoleFault(const AreaPolygon& polygon, const std::string& label) {
    for (std::size_t r = 1; r < polygon.Rings.size(); ++r) {
        const PlaneVertex& p = polygon.Rings[r][0];
        if (!InsideRing(p, polygon.Rings[0])) {
            return AreaFault{RingName(r) + " of " + label + " lies outside its outline", p};
        }
        // Every other hole is tried, not only the later ones, because containment works one way:
        // hole 1 may lie in hole 2 while no vertex of hole 2 lies in hole 1.
        for (std::size_t other = 1; other < polygon.Rings.size(); ++other) {
            if (other != r && InsideRing(p, polygon.Rings[other])) {
                return AreaFault{RingName(r) + " of " + label + " lies inside " +
                                     RingName(other),
                                 p};
            }
        }
    }
    return std::nullopt;
}

std::optional<AreaFault> OverlapFault(std::span<const AreaPolygon> polygons,
                                      std::span<const std::string> labels) {
    std::vector<PlaneBox> boxes;
    for (const AreaPolygon& polygon : polygons) {
        // The outline's box covers the whole polygon, since HoleFault has already found every hole
        // inside its outline.
        boxes.push_back(BoxOf(polygon.Rings[0]));
    }
    for (std::size_t a = 0; a < polygons.size(); ++a) {
        // Both orders of a pair are needed: when a small polygon lies wholly within a large one,
        // only the small one's vertices are inside the other.
        for (std::size_t b = 0; b < polygons.size(); ++b) {
            if (a == b || !BoxesMeet(boxes[a], boxes[b])) {
                continue;
            }
            for (const PlaneVertex& p : polygons[a].Rings[0]) {
                if (InsidePolygon(p, polygons[b]) && !OnPolygon(p, polygons[b])) {
                    return AreaFault{labels[a] + " and " + labels[b] + " overlap", p};
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<AreaFault> FindAreaFault(std::span<const AreaPolygon> polygons,
                                       std::span<const std::string> labels) {
    // This has to come first: HoleFault reads vertex 0 of each hole, and the edge tests expect
    // real rings. A figure of eight whose two loops cancel exactly is also reported here, as
    // enclosing no area. Each polygon must have at least its outline, because OverlapFault reads
    // ring 0 unconditionally.
    for (std::size_t p = 0; p < polygons.size(); ++p) {
        for (std::size_t r = 0; r < polygons[p].Rings.size(); ++r) {
            const Ring& ring = polygons[p].Rings[r];
            if (ring.size() < 3 || TwiceSignedArea(ring) == 0.0L) {
                return AreaFault{RingName(r) + " of " + labels[p] + " encloses no area",
                                 ring.empty() ? PlaneVertex{} : ring[0]};
            }
        }
    }
    if (auto fault = CrossingFault(polygons, labels)) {
        return fault;
    }
    for (std::size_t p = 0; p < polygons.size(); ++p) {
        if (auto fault = HoleFault(polygons[p], labels[p])) {
            return fault;
        }
    }
    return OverlapFault(polygons, labels);
}

} // namespace mapsheets
