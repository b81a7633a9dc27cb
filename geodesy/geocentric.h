#pragma once
// Earth-centred Cartesian and geodetic coordinates, and the conversion between them on an
// ellipsoid given by its EPSG defining pair.
#include "geodesy/ellipsoids.h"
#include "geodesy/extended.h"

namespace geodesy {

struct Geocentric {
    long double X; // metres
    long double Y;
    long double Z;
};

struct Geodetic {
    long double Latitude;  // rad, north positive
    long double Longitude; // rad, east of Greenwich
    long double Height;    // metres above the ellipsoid
};

Geocentric ToGeocentric(const EllipsoidDefinition& ellipsoid, const Geodetic& point);

// The latitude is iterated until it stands still (to about 1e-12 m); valid away from the
// Earth's centre.
Geodetic ToGeodetic(const EllipsoidDefinition& ellipsoid, const Geocentric& point);

} // namespace geodesy
