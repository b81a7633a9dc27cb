#include "geodesy/geocentric.h"

#include "elementary/hypot.h"
#include "elementary/inverse_trigonometric.h"
#include "elementary/trigonometric.h"
#include "geodesy/angles.h"

#include <cmath>
#include <optional>

namespace geodesy {

namespace {

// Radius of curvature in the prime vertical.
long double PrimeVerticalRadius(const EllipsoidDefinition& ellipsoid, long double sinLatitude) {
    return ellipsoid.SemiMajorAxis /
           sqrtl(1.0L - ellipsoid.SquaredEccentricity() * sinLatitude * sinLatitude);
}

// The latitude of a point at distance p (metres) from the axis and Z from the equator:
// tan(latitude) = (Z + e^2 N sin(latitude)) / p, iterated from the latitude of a point on the
// surface until a step moves it by no more than a few units in the last place; each step
// shrinks the error by about e^2 cos^2(latitude).
//
// With `kept`, the steps likely to be the last leave their latitude's sine and cosine there
// (IterationSine; a step moves the latitude a few thousandths of the move before it); the
// latitude is the same either way.
long double IteratedLatitude(const EllipsoidDefinition& ellipsoid, long double p, long double z,
                             std::optional<AngleSines>* kept = nullptr) {
    constexpr int maximumSteps = 40;
    constexpr long double stillAngle = 0x1p-62L; // rad
    const long double e2 = ellipsoid.SquaredEccentricity();
    long double latitude = elementary::Atan2(z, p * (1.0L - e2));
    long double lastMove = HUGE_VALL;
    for (int step = 0; step < maximumSteps; ++step) {
        const long double sinLatitude = IterationSine(latitude, lastMove, kept);
        const long double n = PrimeVerticalRadius(ellipsoid, sinLatitude);
        const long double next = elementary::Atan2(z + e2 * n * sinLatitude, p);
        lastMove = fabsl(next - latitude);
        latitude = next;
        if (lastMove <= stillAngle) {
            break;
        }
    }
    return latitude;
}

// The distance along the normal, valid at every latitude.
long double HeightAlongNormal(const EllipsoidDefinition& ellipsoid, long double p, long double z,
                              long double sinLatitude, long double cosLatitude) {
    const long double e2 = ellipsoid.SquaredEccentricity();
    return p * cosLatitude + z * sinLatitude -
           ellipsoid.SemiMajorAxis * sqrtl(1.0L - e2 * sinLatitude * sinLatitude);
}

} // namespace

Geocentric ToGeocentric(const EllipsoidDefinition& ellipsoid, const Geodetic& point) {
    return AtHeight(PlaceOf(ellipsoid, point.Latitude, point.Longitude), point.Height);
}

GeocentricPlace PlaceOf(const EllipsoidDefinition& ellipsoid, long double latitude,
                        long double longitude) {
    const elementary::SinCos ofLatitude = elementary::SinCosOf(latitude);
    return PlaceOf(ellipsoid, ofLatitude.Sin, ofLatitude.Cos, longitude);
}

GeocentricPlace PlaceOf(const EllipsoidDefinition& ellipsoid, long double sinLatitude,
                        long double cosLatitude, long double longitude) {
    const long double e2 = ellipsoid.SquaredEccentricity();
    const long double n = PrimeVerticalRadius(ellipsoid, sinLatitude);
    const elementary::SinCos ofLongitude = elementary::SinCosOf(longitude);
    return {n, n * (1.0L - e2), sinLatitude, cosLatitude, ofLongitude.Sin, ofLongitude.Cos};
}

Geocentric AtHeight(const GeocentricPlace& place, long double height) {
    return {
        (place.N + height) * place.CosLatitude * place.CosLongitude,
        (place.N + height) * place.CosLatitude * place.SinLongitude,
        (place.PolarN + height) * place.SinLatitude,
    };
}

Geodetic ToGeodeticPlain(const EllipsoidDefinition& ellipsoid, const Geocentric& point) {
    const long double p = elementary::Hypot(point.X, point.Y);
    const long double latitude = IteratedLatitude(ellipsoid, p, point.Z);
    const elementary::SinCos ofLatitude = elementary::SinCosOf(latitude);
    const long double height =
        HeightAlongNormal(ellipsoid, p, point.Z, ofLatitude.Sin, ofLatitude.Cos);
    return {latitude, elementary::Atan2(point.Y, point.X), height};
}

Geodetic ToGeodetic(const EllipsoidDefinition& ellipsoid, const Geocentric& point) {
    return ToGeodeticWithSine(ellipsoid, point).Point;
}

GeodeticWithSine ToGeodeticWithSine(const EllipsoidDefinition& ellipsoid, const Geocentric& point) {
    const long double p = elementary::Hypot(point.X, point.Y);
    std::optional<AngleSines> kept;
    const long double latitude = IteratedLatitude(ellipsoid, p, point.Z, &kept);
    // The last step's sine and cosine where it left the latitude as it was (the usual end).
    const AngleSines sines = SinesOf(latitude, kept);
    const long double height = HeightAlongNormal(ellipsoid, p, point.Z, sines.Sin, sines.Cos);
    return {{latitude, elementary::Atan2(point.Y, point.X), height}, sines.Sin};
}

namespace {

// `steps` Newton steps on g(latitude) = p sin - z cos - e^2 N sin cos, which is 0 where
// tan(latitude) = (Z + e^2 N sin) / p, from `latitude`; then the height, stationary in the
// latitude, from the sines of the latitude before the last step, and the longitude as
// ToGeodetic takes it.
Geodetic NewtonGeodetic(const EllipsoidDefinition& ellipsoid, const Geocentric& point,
                        long double latitude, int steps) {
    const long double a = ellipsoid.SemiMajorAxis;
    const long double e2 = ellipsoid.SquaredEccentricity();
    const long double p = elementary::Hypot(point.X, point.Y);
    const long double z = point.Z;
    elementary::SinCos sines{};
    for (int step = 0; step < steps; ++step) {
        sines = elementary::SinCosOf(latitude);
        const long double s = sines.Sin;
        const long double c = sines.Cos;
        const long double w = 1.0L - e2 * s * s;
        const long double n = a / sqrtl(w);
        const long double g = p * s - z * c - e2 * n * s * c;
        // dN/dlatitude = N e^2 sin cos / w.
        const long double slope =
            p * c + z * s - e2 * (n * e2 * s * s * c * c / w + n * (c * c - s * s));
        latitude -= g / slope;
    }
    const long double height = HeightAlongNormal(ellipsoid, p, z, sines.Sin, sines.Cos);
    return {latitude, elementary::Atan2(point.Y, point.X), height};
}

} // namespace

Geodetic ToGeodeticNear(const EllipsoidDefinition& ellipsoid, const Geocentric& point) {
    const long double p = elementary::Hypot(point.X, point.Y);
    const long double e2 = ellipsoid.SquaredEccentricity();
    // IteratedLatitude's first latitude.
    return NewtonGeodetic(ellipsoid, point, elementary::Atan2(point.Z, p * (1.0L - e2)), 2);
}

Geodetic ToGeodeticNear(const EllipsoidDefinition& ellipsoid, const Geocentric& point,
                        long double closeLatitude) {
    return NewtonGeodetic(ellipsoid, point, closeLatitude, 1);
}

} // namespace geodesy
