#pragma once
// The modified Krovak of S-JTSK/05: a correction polynomial on the plane of the Krovak
// projection. Plane coordinates in metres, X southward, Y westward, without the 5 000 000 m
// false origin that S-JTSK/05 adds to both.
#include "geodesy/krovak.h"

namespace geodesy {

// Krovak X, Y (EPSG definition) to S-JTSK/05 X, Y: X05 = X - dX, Y05 = Y - dY.
PlanePoint ModifiedKrovakFromKrovak(const PlanePoint& krovak);

// The inverse, X = X05 + dX(X, Y) and Y = Y05 + dY(X, Y) iterated until they stand still.
PlanePoint KrovakFromModifiedKrovak(const PlanePoint& modified);

} // namespace geodesy
