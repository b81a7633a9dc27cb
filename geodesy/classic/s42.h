#pragma once
// Polynomial differences between S-42 and S-JTSK geographic coordinates.
#include "geodesy/krovak.h"

namespace geodesy::classic {

struct S42Corrections {
    long double DeltaLatitude;  // rad, S-42 minus S-JTSK
    long double DeltaLongitude; // rad, S-42 minus S-JTSK
};

// At an S-JTSK plane point.
S42Corrections S42Correction(const PlanePoint& plane);

// The same differences in arc seconds (the fields then hold arc seconds), before the
// conversion to radians.
S42Corrections S42CorrectionArcSeconds(const PlanePoint& plane);

} // namespace geodesy::classic
