/*
 * Converts degrees to radians with the rounded factor, and moves longitudes from Greenwich to
 * Ferro.
 */
#include "geodesy/classic/units.h"

namespace geodesy::classic {

long double DegToRad(long double degrees) {
    return degrees * DegreeFactor;
}

long double AddFerroOffset(long double longitudeGreenwich) {
    return longitudeGreenwich + DegToRad(FerroOffsetDegrees);
}

} // namespace geodesy::classic
