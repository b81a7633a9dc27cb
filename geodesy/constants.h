#pragma once
// Angle units and the Ferro meridian, as extended-precision constants.
#include "geodesy/extended.h"

namespace geodesy {

// Degrees to radians (1 / 57.295779513082321).
inline constexpr long double DegreeFactor = 0.017453292519943295732L;
// Radians to degrees.
inline constexpr long double RadianFactor = 57.295779513082321L;
// Arc seconds to degrees.
inline constexpr long double OneOver3600 = 0.00027777777777777777778L;
// Arc minutes to degrees.
inline constexpr long double OneOver60 = 0.016666666666666666667L;

// Longitude of Greenwich east of Ferro: 17 deg 39' 59.7354" rounded to ten decimals of a degree.
inline constexpr long double FerroOffsetDegrees = 17.6665931667L;
// The same offset held directly in radians.
inline constexpr long double FerroOffsetRadians = 0.30834021836924645183L;

} // namespace geodesy
