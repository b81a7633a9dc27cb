#include "geodesy/geocentric.h"

#include <cmath>

namespace geodesy {

namespace {

// Radius of curvature in the prime vertical.
long double PrimeVerticalRadius(const EllipsoidDefinition& ellipsoid, long double sinLatitude) {
    return ellipsoid.SemiMajorAxis /
           sqrtl(1.0L - ellipsoid.SquaredEccentricity() * sinLatitude * sinLatitude);
}

} // namespace

Geocentric ToGeocentric(const EllipsoidDefinition& ellipsoid, const Geodetic& point) {
    const long double e2 = ellipsoid.SquaredEccentricity();
    const long double sinLatitude = sinl(point.Latitude);
    const long double cosLatitude = cosl(point.Latitude);
    const long double n = PrimeVerticalRadius(ellipsoid, sinLatitude);
    return {
        (n + point.Height) * cosLatitude * cosl(point.Longitude),
        (n + point.Height) * cosLatitude * sinl(point.Longitude),
        (n * (1.0L - e2) + point.Height) * sinLatitude,
    };
}

GeocentricPlace PlaceOf(const EllipsoidDefinition& ellipsoid, long double latitude,
                        long double longitude) {
    const long double e2 = ellipsoid.SquaredEccentricity();
    const long double sinLatitude = sinl(latitude);
    const long double n = PrimeVerticalRadius(ellipsoid, sinLatitude);
    return {n, n * (1.0L - e2), sinLatitude, cosl(latitude), sinl(longitude), cosl(longitude)};
}

// The products in ToGeocentric's order.
Geocentric AtHeight(const GeocentricPlace& place, long double height) {
    return {
        (place.N + height) * place.CosLatitude * place.CosLongitude,
        (place.N + height) * place.CosLatitude * place.SinLongitude,
        (place.PolarN + height) * place.SinLatitude,
    };
}

Geodetic ToGeodetic(const EllipsoidDefinition& ellipsoid, const Geocentric& point) {
    constexpr int maximumSteps = 40;
    constexpr long double stillAngle = 0x1p-62L; // rad
    const long double e2 = ellipsoid.SquaredEccentricity();
    const long double p = hypotl(point.X, point.Y);
    // tan(latitude) = (Z + e^2 N sin(latitude)) / p, from the latitude of a point on the surface;
    // each step shrinks the error by about e^2 cos^2(latitude).
    long double latitude = atan2l(point.Z, p * (1.0L - e2));
    for (int step = 0; step < maximumSteps; ++step) {
        const long double sinLatitude = sinl(latitude);
        const long double n = PrimeVerticalRadius(ellipsoid, sinLatitude);
        const long double next = atan2l(point.Z + e2 * n * sinLatitude, p);
        const bool still = fabsl(next - latitude) <= stillAngle;
        latitude = next;
        if (still) {
            break;
        }
    }
    const long double sinLatitude = sinl(latitude);
    // The distance along the normal, valid at every latitude.
    const long double height =
        p * cosl(latitude) + point.Z * sinLatitude -
        ellipsoid.SemiMajorAxis * sqrtl(1.0L - e2 * sinLatitude * sinLatitude);
    return {latitude, atan2l(point.Y, point.X), height};
}

} // namespace geodesy
