#pragma once
// The seven-parameter transformation between the S-JTSK/05 frame (Bessel 1841) and ETRS89
// (GRS 80), on Earth-centred Cartesian coordinates in metres.
#include "geodesy/extended.h"
#include "geodesy/geocentric.h"

namespace geodesy {

// EPSG:5226 "S-JTSK/05 to ETRS89 (1)" as published, coordinate frame rotation convention:
// ETRS89 = (1 + s) R S-JTSK/05 + T with
//   R = |  1   rz  -ry |
//       | -rz   1   rx |
//       |  ry  -rx   1 |
Geocentric Sjtsk05ToEtrs89(const Geocentric& sjtsk05);

// Its exact inverse: the matrix (1 + s) R is inverted, not the signs of the parameters turned.
Geocentric Etrs89ToSjtsk05(const Geocentric& etrs89);

} // namespace geodesy
