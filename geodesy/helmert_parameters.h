#pragma once
// Seven-parameter similarity transformation from the WGS84 frame to the S-JTSK frame: the
// S-JTSK -> WGS84 parameters (translations +570.69, +85.69, +462.84 m; rotations 4.99821",
// 1.58676", 5.2611" in the position-vector sense; scale +3.543 ppm) used backwards.
#include "geodesy/extended.h"

namespace geodesy::helmert {

// Rotations about the X, Y and Z axes, radians.
inline constexpr long double RotationX = 0.000024232005890584937146L; // 4.99821"
inline constexpr long double RotationY = 0.000007692829566373672748L; // 1.58676"
inline constexpr long double RotationZ = 0.000025506532576853796225L; // 5.2611"
// Scale factor 1 - 3.543e-6, applied before the translation.
inline constexpr long double Scale = 0.999996457L;
// Translations, metres.
inline constexpr long double TranslationX = -570.69L;
inline constexpr long double TranslationY = -85.69L;
inline constexpr long double TranslationZ = -462.84L;

} // namespace geodesy::helmert
