#pragma once
// The area in which typed points are accepted, in decimal degrees. All bounds are inclusive.
#include "geodesy/extended.h"

namespace trmap::area {

inline constexpr long double WestLongitude = 12.0L;
inline constexpr long double EastLongitude = 19.0L;
inline constexpr long double SouthLatitude = 48.5L;
inline constexpr long double NorthLatitude = 51.2L;

} // namespace trmap::area
