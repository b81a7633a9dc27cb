#pragma once
// The classic route's rounded angle units and its Ferro meridian. Each is the classic route's
// own figure, which its results depend on bit for bit; the official route takes the exact units
// of geodesy/angles.h and EPSG's Ferro (EpsgFerroOffsetDegrees).
//
// Source of the rounded units: this program's own definition, checked by
// tests/geodesy/angles_test.cpp (within 1e-17 of pi / 180) and the golden points.

namespace geodesy::classic {

// Degrees to radians (1 / 57.295779513082321).
inline constexpr long double DegreeFactor = 0.017453292519943295732L;
// Radians to degrees.
inline constexpr long double RadianFactor = 57.295779513082321L;
// Arc seconds to degrees.
inline constexpr long double OneOver3600 = 0.00027777777777777777778L;
// Arc minutes to degrees.
inline constexpr long double OneOver60 = 0.016666666666666666667L;

// Longitude of Greenwich east of Ferro: 17 deg 39' 59.7354" rounded to ten decimals of a degree.
// Source: this program's own definition (EPSG's Ferro, EPSG:8909, is 17 deg 40'), checked by
// the golden points of tests/golden_points.h, which PROJ meets given the longitude east of Ferro.
inline constexpr long double FerroOffsetDegrees = 17.6665931667L;
// The same offset held directly in radians, which the datum shift removes and adds back; it
// lies within 1e-19 of DegToRad(FerroOffsetDegrees), which AddFerroOffset adds to typed input.
inline constexpr long double FerroOffsetRadians = 0.30834021836924645183L;

// Degrees to radians: x * DegreeFactor.
long double DegToRad(long double degrees);

// Longitude east of Greenwich (rad) to longitude east of Ferro (rad).
// Adds DegToRad(FerroOffsetDegrees), converted on every call.
long double AddFerroOffset(long double longitudeGreenwich);

} // namespace geodesy::classic
