#pragma once
// The 2 km x 2 km squares of ETRS89-TM33 (geodesy/official/tm33.h) in which ČÚZK serves its open
// data per file, named "EEE_NNNN" by the easting and northing of the south-west corner in
// kilometres, both even: "744_5534" is E 744 000 to 746 000 m, N 5 534 000 to 5 536 000 m.
// A point on an edge shared by two tiles lies on one of them: a tile holds its south and west
// edges, not its north and east edges.
#include "geodesy/official/tm33.h"
#include "mapsheets/lon_lat_box.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mapsheets {

// The south-west corner in kilometres, both even.
struct Tm33Tile {
    std::int32_t EastKm;
    std::int32_t NorthKm;
    friend bool operator==(const Tm33Tile&, const Tm33Tile&) = default;
};

// The tile that holds `point`; nothing where the code has no room for it (E from 0 to
// 1 000 km, N from 0 to 10 000 km, the upper bounds not included) and for a NaN.
std::optional<Tm33Tile> Tm33TileAt(const geodesy::Tm33Point& point);

struct Tm33Rectangle {
    long double WestE, EastE;   // metres
    long double SouthN, NorthN; // metres
};
Tm33Rectangle Tm33TileFrame(const Tm33Tile& tile);

// "744_5534": three digits of the easting, four of the northing.
std::string Tm33TileCode(const Tm33Tile& tile);
// The same appended to `text`, for a caller that writes many.
void AppendTm33TileCode(std::string& text, const Tm33Tile& tile);

// The tile of a code in that form with both numbers even; nothing for any other text.
std::optional<Tm33Tile> ParseTm33TileCode(std::string_view code);

// The tile's ETRS89 longitude and latitude range, which its corners span: in zone 33 the
// longitude along a tile edge changes monotonically, and so does the latitude, because the
// central meridian (E = 500 km) is a tile edge and never crosses a tile.
LonLatBox Tm33TileExtent(const Tm33Tile& tile);

// Every tile whose extent reaches into `area` (more than an edge in common), in the order of
// their codes (by easting, then by northing). `area` must lie within 6 degrees of the
// central meridian (15 degrees east).
void ForEachTm33Tile(const LonLatBox& area, const std::function<void(const Tm33Tile&)>& visit);

} // namespace mapsheets
