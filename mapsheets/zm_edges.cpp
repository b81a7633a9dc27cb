#include "mapsheets/zm_edges.h"

#include "geodesy/angles.h"

#include <cmath>
#include <cstddef>

namespace mapsheets {

ZmEdges ZmEdgesOf(const Frame& f) {
    return {WithNorm(LineThrough(f.Sw, f.Nw)), WithNorm(LineThrough(f.Sw, f.Se)),
            WithNorm(LineThrough(f.Nw, f.Ne)), WithNorm(LineThrough(f.Ne, f.Se))};
}

bool PassesZmEdges(const ZmEdges& edges, long double tolerance, const PlanePoint& point) {
    // The edges are independent: the first one the point lies beyond decides.
    for (std::size_t k = 0; k < edges.size(); ++k) {
        const long double d = SignedDistance(edges[k], point);
        if (fabsl(d) >= tolerance && geodesy::Sign(d) != EdgeSideSigns[k]) {
            return false;
        }
    }
    return true;
}

} // namespace mapsheets
