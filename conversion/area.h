#pragma once
// The area in which typed points are accepted, in decimal degrees, and the heights accepted with
// them. All bounds are inclusive.

namespace trmap::area {

inline constexpr long double WestLongitude = 12.0L;
inline constexpr long double EastLongitude = 19.0L;
inline constexpr long double SouthLatitude = 48.5L;
inline constexpr long double NorthLatitude = 51.2L;

// Heights (WGS84 input, metres above the ellipsoid) from below the deepest ocean trench to far
// above any aircraft; beyond them the datum shift gives a row that looks right and is not.
inline constexpr long double LowestHeight = -11000.0L;
inline constexpr long double HighestHeight = 100000.0L;

} // namespace trmap::area
