#pragma once
// WGS84 geographic coordinates to the S-JTSK datum on the Bessel ellipsoid, through
// Earth-centred Cartesian coordinates and a seven-parameter Helmert transformation.
#include "geodesy/extended.h"
#include "geodesy/geocentric.h"

namespace geodesy {

Geocentric GeodeticToGeocentric(long double latitude, long double longitude, long double height);
Geocentric HelmertToJtsk(const Geocentric& wgs84);
Geodetic GeocentricToBessel(const Geocentric& jtsk);
Geodetic Wgs84ToBessel(long double latitude, long double longitude, long double height);

} // namespace geodesy
