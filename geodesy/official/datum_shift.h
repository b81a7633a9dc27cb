#pragma once
// The official route's datum shift, EPSG:5226, a seven-parameter Helmert transformation on
// Earth-centred Cartesian coordinates in metres between the S-JTSK/05 frame (Bessel 1841) and
// ETRS89 (GRS 80), both ways.
#include "geodesy/geocentric.h"

namespace geodesy {

// The ellipsoids of the two frames, by their EPSG defining pairs.
// GRS 1980 (EPSG:7019), the ellipsoid of ETRS89.
inline constexpr EllipsoidDefinition EpsgGrs80{6378137.0L, 298.257222101L};
// Bessel 1841 (EPSG:7004), the ellipsoid of S-JTSK/05. The classic route holds longer figures
// of it (classic::BesselEllipsoid).
inline constexpr EllipsoidDefinition EpsgBessel1841{6377397.155L, 299.1528128L};

// EPSG:5226 "S-JTSK/05 to ETRS89 (1)" as published, coordinate frame rotation convention:
// ETRS89 = (1 + s) R S-JTSK/05 + T with
//   R = |  1   rz  -ry |
//       | -rz   1   rx |
//       |  ry  -rx   1 |
Geocentric Sjtsk05ToEtrs89(const Geocentric& sjtsk05);

// Its exact inverse: the matrix (1 + s) R is inverted, not the signs of the parameters turned.
Geocentric Etrs89ToSjtsk05(const Geocentric& etrs89);

} // namespace geodesy
