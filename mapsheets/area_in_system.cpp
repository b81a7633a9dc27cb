/*
 * Measures how much of an area lies in a sheet by clipping the area's rings to the sheet's convex
 * pieces and summing signed areas. The constructor orients the rings and fixes a square root cell;
 * With picks a quadtree cell around the sheet, and Square supplies the rings already cut to it,
 * building missing levels from their parents. These cuts are kept between calls, so With changes
 * the object and concurrent calls on one object need a lock.
 */
#include "mapsheets/area_in_system.h"

#include "elementary/hypot.h"
#include "elementary/trigonometric.h"
#include "geodesy/angles.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace mapsheets {
namespace {

// Deeper squares would be smaller than any sheet of any series.
constexpr int DeepestLevel = 24;

// Level takes the top 8 bits, column and row 28 bits each. Indices at level 24 stay below 2^24, so
// the fields cannot overlap; raising DeepestLevel above 28 would break that.
std::uint64_t SquareKey(int level, std::int64_t column, std::int64_t row) {
    return (static_cast<std::uint64_t>(level) << 56) |
           (static_cast<std::uint64_t>(column) << 28) | static_cast<std::uint64_t>(row);
}

bool Holds(const PlaneBox& outer, const PlaneBox& inner) {
    return outer.MinU <= inner.MinU && inner.MaxU <= outer.MaxU && outer.MinV <= inner.MinV &&
           inner.MaxV <= outer.MaxV;
}

} // namespace

AreaInSystem::AreaInSystem(std::vector<AreaPolygon> polygons, AreaMeasure measure)
    : measure_(measure), box_{INFINITY, -INFINITY, INFINITY, -INFINITY} {
    for (AreaPolygon& polygon : polygons) {
        // Orientation must be settled before AreaOf is summed: it makes outlines positive and
        // holes negative, so that holes subtract from the total.
        OrientRings(polygon);
        for (Ring& ring : polygon.Rings) {
            const PlaneBox box = BoxOf(ring);
            box_ = {fminl(box_.MinU, box.MinU), fmaxl(box_.MaxU, box.MaxU),
                    fminl(box_.MinV, box.MinV), fmaxl(box_.MaxV, box.MaxV)};
            total_ += AreaOf(ring);
            rings_.push_back(std::move(ring));
        }
    }
    rootU_ = box_.MinU;
    rootV_ = box_.MinV;
    // The longer side makes the root cell square, so one size per level serves both axes.
    rootSize_ = fmaxl(box_.MaxU - box_.MinU, box_.MaxV - box_.MinV);
}

// The cell is widened by half its size on each side. With a root of size 8 at 0, column 1 of level
// 2 spans 2 to 4 and is widened to 1 to 5.
PlaneBox AreaInSystem::LooseCell(int level, std::int64_t column, std::int64_t row) const {
    const long double size = ldexpl(rootSize_, -level);
    const long double u = rootU_ + static_cast<long double>(column) * size;
    const long double v = rootV_ + static_cast<long double>(row) * size;
    return {u - size / 2, u + size * 1.5L, v - size / 2, v + size * 1.5L};
}

const std::vector<Ring>& AreaInSystem::Square(int level, std::int64_t column, std::int64_t row) {
    if (level == 0) {
        return rings_;
    }
    const std::uint64_t key = SquareKey(level, column, row);
    if (const auto found = squares_.find(key); found != squares_.end()) {
        return found->second;
    }
    // A child's widened cell lies within its parent's, so cutting the parent's rings loses
    // nothing. The recursion climbs to the nearest kept ancestor or to the uncut rings. The
    // reference to the parent stays valid because unordered_map does not move its elements on
    // insertion.
    const std::vector<Ring>& parent = Square(level - 1, column / 2, row / 2);
    const Ring cell = BoxRing(LooseCell(level, column, row));
    std::vector<Ring> cut;
    for (const Ring& ring : parent) {
        if (Ring piece = ClipToConvex(ring, cell); !piece.empty()) {
            cut.push_back(std::move(piece));
        }
    }
    return squares_.emplace(key, std::move(cut)).first->second;
}

long double AreaInSystem::AreaOf(const Ring& ring) const {
    if (measure_ == AreaMeasure::Plane) {
        return TwiceSignedArea(ring) / 2;
    }
    // Under an edge straight in longitude and latitude the area on the sphere is the integral
    // of -sin(latitude) along the longitude (Green's theorem on cos(latitude) dlon dlat), which
    // for latitude linear in longitude is -dlon sin(mid latitude) sin(h) / h, h half the change
    // of latitude: exact, and without the cancellation of cos(lat1) - cos(lat2).
    long double sum = 0.0L;
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
        const PlaneVertex& p = ring[i];
        const PlaneVertex& q = ring[(i + 1) % n];
        const long double dLon = (q.U - p.U) * geodesy::RadiansPerDegree;
        const long double half = (q.V - p.V) * geodesy::RadiansPerDegree / 2;
        const long double mid = (q.V + p.V) * geodesy::RadiansPerDegree / 2;
        // The limit of sin(h) / h at zero is 1; taking it directly avoids 0 / 0 on edges along a
        // parallel.
        const long double sinc = half == 0.0L ? 1.0L : elementary::Sin(half) / half;
        // The sign makes counter-clockwise rings positive. For the box from longitude 0 to 90 and
        // from the equator to the pole, only the top edge contributes, giving pi/2, an eighth of
        // the unit sphere.
        sum -= dLon * elementary::Sin(mid) * sinc;
    }
    return sum * MeanEarthRadius * MeanEarthRadius;
}

long double EdgeMetres(const PlaneVertex& p, const PlaneVertex& q, AreaMeasure measure) {
    if (measure == AreaMeasure::Plane) {
        return elementary::Hypot(q.U - p.U, q.V - p.V);
    }
    const long double mid = (q.V + p.V) * geodesy::RadiansPerDegree / 2;
    return MeanEarthRadius * geodesy::RadiansPerDegree *
           elementary::Hypot((q.U - p.U) * elementary::Cos(mid), q.V - p.V);
}

long double AreaInSystem::PerimeterOf(const Ring& ring) const {
    long double sum = 0.0L;
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
        sum += EdgeMetres(ring[i], ring[(i + 1) % n], measure_);
    }
    return sum;
}

AreaOverlap AreaInSystem::With(std::span<const Ring> pieces) {
    AreaOverlap overlap{0.0L, 0.0L, false};
    PlaneBox sheet{INFINITY, -INFINITY, INFINITY, -INFINITY};
    for (const Ring& piece : pieces) {
        overlap.SheetArea += AreaOf(piece);
        const PlaneBox box = BoxOf(piece);
        sheet = {fminl(sheet.MinU, box.MinU), fmaxl(sheet.MaxU, box.MaxU),
                 fminl(sheet.MinV, box.MinV), fmaxl(sheet.MaxV, box.MaxV)};
    }
    // The sheet's area is already filled in here, so a sheet away from the area still reports its
    // own size with nothing shared.
    if (rings_.empty() || !BoxesMeet(sheet, box_)) {
        return overlap;
    }
    // The deepest square whose cell is as large as the sheet, then up until it holds it.
    const long double extent = fmaxl(sheet.MaxU - sheet.MinU, sheet.MaxV - sheet.MinV);
    // With a root of 1000 and a sheet of 200, cells of 500 and 250 are large enough and 125 is
    // not, so level 2 is chosen.
    int level = 0;
    while (level < DeepestLevel && ldexpl(rootSize_, -(level + 1)) >= extent) {
        ++level;
    }
    const long double size = ldexpl(rootSize_, -level);
    const long double cells = ldexpl(1.0L, level);
    const long double column = floorl(((sheet.MinU + sheet.MaxU) / 2 - rootU_) / size);
    const long double row = floorl(((sheet.MinV + sheet.MaxV) / 2 - rootV_) / size);
    std::int64_t c = 0, r = 0;
    // The range is checked while the values are still floating point, since converting one that
    // does not fit an integer is undefined. A sheet centred outside the root cell uses the uncut
    // rings of level 0.
    if (column >= 0.0L && column < cells && row >= 0.0L && row < cells) {
        c = static_cast<std::int64_t>(column);
        r = static_cast<std::int64_t>(row);
    } else {
        level = 0;
    }
    // Halving the indices gives the parent cell. A sheet no larger than the cell that holds its
    // centre fits the widened cell already, so this climbs only when rounding spoils the fit.
    while (level > 0 && !Holds(LooseCell(level, c, r), sheet)) {
        --level;
        c /= 2;
        r /= 2;
    }
    long double perimeter = 0.0L;
    for (const Ring& ring : Square(level, c, r)) {
        for (const Ring& piece : pieces) {
            // The argument order matters: the area's ring may be concave, but the piece it is cut
            // to must be convex.
            const Ring cut = ClipToConvex(ring, piece);
            if (!cut.empty()) {
                overlap.Shared += AreaOf(cut);
                perimeter += PerimeterOf(cut);
            }
        }
    }
    // Twice the area over the perimeter is the mean width of a thin strip. A strip of 100 m by
    // 0.04 m gives 8 against 0.05 * 200.08 = 10.004, so it counts as touching only. Multiplying
    // out avoids dividing by a zero perimeter.
    overlap.SharesInterior = overlap.Shared > 0.0L && 2 * overlap.Shared > TouchingWidth * perimeter;
    return overlap;
}

} // namespace mapsheets
