/*
 * Converts between ETRS89 latitude and longitude and transverse Mercator easting and northing on
 * GRS 80, both ways through one shared projection object. GeographicLib works here in double and
 * without a false easting, so each function narrows its input and handles the offset itself.
 */
#include "geodesy/official/tm33.h"

#include "geodesy/official/datum_shift.h"

#include <GeographicLib/TransverseMercator.hpp>

namespace geodesy {

namespace {

constexpr double CentralMeridian = 15.0; // degrees east
constexpr double ScaleOnCentralMeridian = 0.9996;
constexpr long double FalseEasting = 500000.0L; // metres

// Built once: the constructor works out the series' coefficients for the ellipsoid.
const GeographicLib::TransverseMercator& Projection() {
    static const GeographicLib::TransverseMercator projection(
        static_cast<double>(EpsgGrs80.SemiMajorAxis), static_cast<double>(EpsgGrs80.Flattening()),
        ScaleOnCentralMeridian);
    return projection;
}

} // namespace

Tm33Point Etrs89ToTm33(const Etrs89Position& position) {
    double x = 0.0;
    double y = 0.0;
    // x counts from the central meridian, so a point at 15 degrees east gets E = 500000; y counts
    // from the equator and becomes N unchanged.
    Projection().Forward(CentralMeridian, static_cast<double>(position.Latitude),
                         static_cast<double>(position.Longitude), x, y);
    return {static_cast<long double>(x) + FalseEasting, static_cast<long double>(y)};
}

Etrs89Position Tm33ToEtrs89(const Tm33Point& point) {
    double latitude = 0.0;
    double longitude = 0.0;
    Projection().Reverse(CentralMeridian, static_cast<double>(point.E - FalseEasting),
                         static_cast<double>(point.N), latitude, longitude);
    return {static_cast<long double>(latitude), static_cast<long double>(longitude)};
}

} // namespace geodesy
