#pragma once
// A range of ETRS89 longitude and latitude: the frame of a sheet bounded by meridians and
// parallels, the extent of a sheet in longitude and latitude, or the area a sheet index is
// drawn for.
namespace mapsheets {

struct LonLatBox {
    long double West, East;   // degrees east of Greenwich, West < East
    long double South, North; // degrees north, South < North
};

// Whether the two boxes share more than an edge or a corner: a sheet that only touches the
// area's edge does not reach into it.
inline constexpr bool Overlap(const LonLatBox& a, const LonLatBox& b) {
    return a.West < b.East && b.West < a.East && a.South < b.North && b.South < a.North;
}

} // namespace mapsheets
