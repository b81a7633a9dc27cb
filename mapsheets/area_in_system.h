#pragma once
// An area in the plane of one system (area_polygon.h), and how much of it a sheet's frame
// holds. The frame is given as convex pieces (a sheet's quadrilateral; a merged 1:10 000
// sheet's two); each ring of the area is cut to each piece (ClipToConvex), and the signed areas
// of the cuts add up to the area shared, holes subtracting.
//
// So that a country's outline of thousands of vertices is not cut whole for each of 20 000
// sheets, the cuts start from the area already cut to a square around the sheet: a loose
// quadtree over the area, each square the area cut to its cell widened by half a cell on every
// side, made from its parent's when first asked for and kept. A sheet goes to the deepest
// square whose cell is at least as large as the sheet and holds the sheet's centre, which then
// holds the whole sheet. The square changes nothing in the result: cutting to a convex piece
// inside it gives the same part of the area as cutting the whole area.
#include "mapsheets/area_polygon.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace mapsheets {

enum class AreaMeasure {
    Plane,  // U, V in metres: the shoelace area in square metres
    Degrees // U longitude, V latitude in degrees: the area on the sphere of MeanEarthRadius
            // under edges straight in longitude and latitude
};

inline constexpr long double MeanEarthRadius = 6371008.8L; // metres

// The length of the edge p-q in metres: in the plane, or on the sphere of MeanEarthRadius with
// the longitude's degrees shortened by the cosine of the middle latitude.
long double EdgeMetres(const PlaneVertex& p, const PlaneVertex& q, AreaMeasure measure);

// An overlap narrower than this on average (twice its area over its perimeter) is taken for
// an area and a sheet that only touch: an edge of one along the other's, both drawn to a few
// millimetres (the sheet index's outlines are within 0.05 m of the sheets' edges).
inline constexpr long double TouchingWidth = 0.05L; // metres

struct AreaOverlap {
    long double Shared;    // square metres (or the sphere's) of the area inside the sheet
    long double SheetArea; // of the sheet itself, by the same measure
    bool SharesInterior;   // Shared is more than an edge's or a corner's worth (TouchingWidth)
};

class AreaInSystem {
public:
    // The polygons' rings oriented by OrientRings.
    AreaInSystem(std::vector<AreaPolygon> polygons, AreaMeasure measure);

    // The overlap with the sheet whose frame is the union of `pieces`, each convex and
    // counter-clockwise, no two sharing interior.
    AreaOverlap With(std::span<const Ring> pieces);

    long double Total() const { return total_; }
    const PlaneBox& Box() const { return box_; }

private:
    const std::vector<Ring>& Square(int level, std::int64_t column, std::int64_t row);
    PlaneBox LooseCell(int level, std::int64_t column, std::int64_t row) const;
    long double AreaOf(const Ring& ring) const;
    long double PerimeterOf(const Ring& ring) const;

    AreaMeasure measure_;
    std::vector<Ring> rings_; // every ring of every polygon, holes clockwise
    PlaneBox box_;
    long double total_ = 0.0L;
    long double rootU_ = 0.0L, rootV_ = 0.0L, rootSize_ = 0.0L; // the root cell
    std::unordered_map<std::uint64_t, std::vector<Ring>> squares_;
};

} // namespace mapsheets
