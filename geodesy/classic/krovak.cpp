#include "geodesy/classic/krovak.h"

namespace geodesy::classic {

namespace {

// Ellipsoidal latitude in degrees from the Gaussian latitude, by a fixed series around 49.5 deg.
long double SeriesLatitudeDegrees(long double gaussianLatitude) {
    const long double t =
        (gaussianLatitude * RadianFactor - SeriesOriginGaussianDegrees) * DegreesTo10000Seconds;
    const long double t2 = t * t;
    long double delta = SeriesC1 * t - t2 * SeriesC2; // arc seconds
    delta = t2 * (SeriesC3 * t) + delta;
    delta = t2 * (t2 * SeriesC4) + delta;
    delta = delta - t2 * (t2 * (SeriesC5 * t));
    return delta * OneOver3600 + SeriesOriginLatitudeDegrees;
}

// Longitude in degrees east of Greenwich from the Gaussian longitude east of Ferro.
long double LongitudeDegrees(long double gaussianLongitude) {
    return gaussianLongitude * RoundedKrovak.InverseAlpha * RadianFactor - FerroOffsetDegrees;
}

} // namespace

PlanePoint KrovakForward(long double latitude, long double longitudeFerro) {
    return geodesy::KrovakForward(RoundedKrovak, latitude, longitudeFerro);
}

GeographicDegrees KrovakInverseDegrees(const PlanePoint& plane) {
    const GaussianSphere sphere = PlaneToGaussianSphere(RoundedKrovak, plane);
    return {SeriesLatitudeDegrees(sphere.U), LongitudeDegrees(sphere.V)};
}

} // namespace geodesy::classic
