#pragma once
// On which side of each edge line of a ZM sheet its inner points lie.
#include <array>
#include <cstdint>

namespace mapsheets {

// Sign of the signed distance (SignedDistance) of a point inside a ZM sheet from its west,
// south, north and east edge lines, in that order, with the lines built by LineThrough from
// the corners Sw-Nw, Sw-Se, Nw-Ne and Ne-Se.
inline constexpr std::array<std::int32_t, 4> EdgeSideSigns = {+1, +1, -1, -1};

} // namespace mapsheets
