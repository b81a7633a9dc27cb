#pragma once
// pi and the angle units formed from it to the full extended precision. The official route uses
// these; DegreeFactor in constants.h is a rounded value that the older paths keep.
#include "geodesy/extended.h"

namespace geodesy {

inline constexpr long double Pi = 3.141592653589793238462643383279502884L;
inline constexpr long double RadiansPerDegree = Pi / 180.0L;
inline constexpr long double RadiansPerArcSecond = Pi / 648000.0L;

// Degrees, minutes and seconds to decimal degrees.
constexpr long double Degrees(long double degrees, long double minutes, long double seconds) {
    return degrees + minutes / 60.0L + seconds / 3600.0L;
}

} // namespace geodesy
