#pragma once
// The two datum shifts, each a seven-parameter Helmert transformation on Earth-centred
// Cartesian coordinates in metres:
// - the window's, from WGS84 geographic coordinates to the S-JTSK datum on the Bessel ellipsoid;
// - EPSG:5226 of the official route, between the S-JTSK/05 frame (Bessel 1841) and ETRS89
//   (GRS 80), both ways.
#include "geodesy/geocentric.h"

namespace geodesy {

// The window's datum shift step by step: WGS84 latitude, longitude (rad) and height (metres)
// to Earth-centred, the Helmert transformation to the S-JTSK frame, and Bowring's formula on
// the Bessel ellipsoid.
Geocentric GeodeticToGeocentric(long double latitude, long double longitude, long double height);
Geocentric HelmertToJtsk(const Geocentric& wgs84);
Geodetic GeocentricToBessel(const Geocentric& jtsk);
Geodetic Wgs84ToBessel(long double latitude, long double longitude, long double height);

// EPSG:5226 "S-JTSK/05 to ETRS89 (1)" as published, coordinate frame rotation convention:
// ETRS89 = (1 + s) R S-JTSK/05 + T with
//   R = |  1   rz  -ry |
//       | -rz   1   rx |
//       |  ry  -rx   1 |
Geocentric Sjtsk05ToEtrs89(const Geocentric& sjtsk05);

// Its exact inverse: the matrix (1 + s) R is inverted, not the signs of the parameters turned.
Geocentric Etrs89ToSjtsk05(const Geocentric& etrs89);

} // namespace geodesy
