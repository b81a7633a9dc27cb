#pragma once
// Krovak oblique conformal conic projection of the Bessel ellipsoid (S-JTSK).
// Plane coordinates in metres: X grows to the south, Y to the west; both positive over Czechia.
#include "geodesy/extended.h"

#include <string>

namespace geodesy {

struct PlanePoint {
    long double X; // metres, southward
    long double Y; // metres, westward
};

// Latitude (rad, north positive) and longitude east of Ferro (rad) on the Bessel ellipsoid
// to S-JTSK X, Y.
PlanePoint KrovakForward(long double latitude, long double longitudeFerro);

// The inverse as two display texts (DmsText) on the Bessel ellipsoid, longitude east of
// Greenwich.
struct DmsTexts {
    std::string Longitude;
    std::string Latitude;
};
DmsTexts KrovakInverse(long double X, long double Y);

// The same inverse as numbers: latitude and longitude east of Greenwich, in decimal degrees.
struct GeographicDegrees {
    long double Latitude;
    long double Longitude;
};
GeographicDegrees KrovakInverseDegrees(long double X, long double Y);

} // namespace geodesy
