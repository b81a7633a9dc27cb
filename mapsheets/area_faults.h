#pragma once
// What makes a set of polygons unfit to stand for an area, found before any sheet is measured
// against it: a ring that crosses or touches itself or another ring of its polygon, a ring of
// no area, a hole outside its outline or inside another hole, two polygons that overlap.
// Polygons may share edges and corners (neighbouring parcels), not interior.
#include "mapsheets/area_polygon.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mapsheets {

struct AreaFault {
    std::string What; // "ring 2 of polygon 1 crosses or touches itself"
    PlaneVertex Near; // where, in the polygons' own system
};

// The first fault of `polygons`, whose names in the messages are `labels` ("polygon 1",
// "feature 3"), one for each. Rings are open and hold no vertex twice in a row.
//
// Two polygons overlap when an edge of one crosses an edge of the other, or a vertex of one
// lies inside the other and not on its outline. Two polygons that are the same ring twice are
// not found so, and count twice in the shares.
// "the outline" for ring 0, "hole N" for the others.
std::string RingName(std::size_t ring);

std::optional<AreaFault> FindAreaFault(std::span<const AreaPolygon> polygons,
                                       std::span<const std::string> labels);

} // namespace mapsheets
