#pragma once
// ETRS89-TM33 (EPSG:3045): the transverse Mercator of ETRS89 in UTM zone 33 north, on GRS 80
// with central meridian 15 degrees east, scale 0.9996 on it, false easting 500 000 m and no
// false northing. Czechia uses zone 33 throughout, also east of 18 degrees east.
//
// The projection is GeographicLib's TransverseMercator (Krüger's series to sixth order, some
// nanometres from the exact mapping this close to the central meridian), which computes in
// double: every value passes through double here, unlike the rest of geodesy. A double holds
// an easting or northing to about a nanometre and a latitude to about 1e-14 degrees, far below
// the millimetres that TM33 tiles and the sheets of the current map series need.
#include "geodesy/official/official_route.h"

namespace geodesy {

struct Tm33Point {
    long double E; // easting, metres, false easting included
    long double N; // northing, metres from the equator
};

Tm33Point Etrs89ToTm33(const Etrs89Position& position);
Etrs89Position Tm33ToEtrs89(const Tm33Point& point);

} // namespace geodesy
