#pragma once
// Krovak oblique conformal conic projection of the Bessel ellipsoid (S-JTSK).
// Plane coordinates in metres: X grows to the south, Y to the west; both positive over Czechia.
#include "geodesy/extended.h"
#include "geodesy/krovak_definition.h"

#include <string>

namespace geodesy {

struct PlanePoint {
    long double X; // metres, southward
    long double Y; // metres, westward
};

// Latitude (rad, north positive) and longitude east of Ferro (rad) on the Bessel ellipsoid
// to S-JTSK X, Y, with the rounded constants (RoundedKrovak).
PlanePoint KrovakForward(long double latitude, long double longitudeFerro);

// The same projection with the given definition.
PlanePoint KrovakForward(const KrovakDefinition& definition, long double latitude,
                         long double longitudeFerro);

// The inverse with the given definition: latitude (rad, north positive) and longitude east of
// Ferro (rad). The latitude is iterated from the Gaussian latitude until it stands still.
struct KrovakGeographic {
    long double Latitude;
    long double LongitudeFerro;
};
KrovakGeographic KrovakInverse(const KrovakDefinition& definition, long double X, long double Y);

// The same inverse as numbers: latitude and longitude east of Greenwich, in decimal degrees.
// The latitude comes from a fixed series around 49.5 deg, not by iteration.
struct GeographicDegrees {
    long double Latitude;
    long double Longitude;
};
GeographicDegrees KrovakInverseDegrees(long double X, long double Y);

} // namespace geodesy
