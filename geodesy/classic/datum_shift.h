#pragma once
// The classic route's datum shift: from WGS84 geographic coordinates to the S-JTSK datum on the
// Bessel ellipsoid, by a seven-parameter Helmert transformation on Earth-centred Cartesian
// coordinates in metres, and the two ellipsoids it takes, held as the semi-major axis and the
// ratio of the axes (the squared first eccentricity formed as 1 - (b/a)^2 where it is needed).
#include "geodesy/geocentric.h"

namespace geodesy::classic {

// Source: WGS 84 (EPSG:7030).
struct Wgs84Ellipsoid {
    static constexpr long double SemiMajorAxis = 6378137.0L; // metres
    // b/a = 1 - 1/298.257223563
    static constexpr long double AxisRatio = 0.9966471893352525193L;
};

// Source: Bessel 1841 (EPSG:7004) to this program's longer figures, checked by the golden points
// of tests/golden_points.h. The official route takes EPSG's own figures (EpsgBessel1841).
struct BesselEllipsoid {
    static constexpr long double SemiMajorAxis = 6377397.15508L; // metres
    // b/a = 1 - 1/299.152812853
    static constexpr long double AxisRatio = 0.99665722681841742317L;
    // a/b = 1 / (1 - 1/299.152812853)
    static constexpr long double InverseAxisRatio = 1.0033539847919966992L;
};

// The datum shift step by step: WGS84 latitude, longitude (rad) and height (metres) to
// Earth-centred, the Helmert transformation to the S-JTSK frame, and Bowring's formula on the
// Bessel ellipsoid.
Geocentric GeodeticToGeocentric(long double latitude, long double longitude, long double height);
Geocentric HelmertToJtsk(const Geocentric& wgs84);
Geodetic GeocentricToBessel(const Geocentric& jtsk);
Geodetic Wgs84ToBessel(long double latitude, long double longitude, long double height);

} // namespace geodesy::classic
