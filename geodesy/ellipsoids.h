#pragma once
// The two reference ellipsoids. Each is held as its semi-major axis and the ratio of its axes;
// the squared first eccentricity is formed as 1 - (b/a)^2 where it is needed.
#include "geodesy/extended.h"

namespace geodesy {

struct Wgs84Ellipsoid {
    static constexpr long double SemiMajorAxis = 6378137.0L; // metres
    // b/a = 1 - 1/298.257223563
    static constexpr long double AxisRatio = 0.9966471893352525193L;
};

struct BesselEllipsoid {
    static constexpr long double SemiMajorAxis = 6377397.15508L; // metres
    // b/a = 1 - 1/299.152812853
    static constexpr long double AxisRatio = 0.99665722681841742317L;
    // a/b = 1 / (1 - 1/299.152812853)
    static constexpr long double InverseAxisRatio = 1.0033539847919966992L;
};

} // namespace geodesy
