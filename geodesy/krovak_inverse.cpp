#include "geodesy/krovak.h"

#include "geodesy/angles.h"
#include "geodesy/constants.h"
#include "geodesy/krovak_constants.h"

#include <cmath>

namespace geodesy {

namespace {

struct Cartographic {
    long double S; // cartographic latitude, rad
    long double D; // cartographic longitude, rad
};

struct Sphere {
    long double U; // Gaussian latitude, rad
    long double V; // Gaussian longitude east of Ferro, rad
};

Cartographic PlaneToCartographic(long double x, long double y) {
    using namespace krovak;
    const long double rho = sqrtl(x * x + y * y);
    const long double epsilon = atanl(y / x);
    const long double t =
        sinl(HalfStandardParallelPlusQuarterPi) / cosl(HalfStandardParallelPlusQuarterPi);
    const long double p = expl(logl(Rho0 / rho) * InverseConeConstant);
    const long double s = 2.0L * atanl(t * p) - HalfPi;
    const long double d = epsilon / sinl(StandardParallel);
    return {s, d};
}

Sphere CartographicToSphere(const Cartographic& cartographic) {
    using namespace krovak;
    const long double s = cartographic.S;
    const long double d = cartographic.D;
    const long double sinU =
        sinl(s) * cosl(PoleColatitude) - cosl(d) * (cosl(s) * sinl(PoleColatitude));
    const long double u = atanl(sinU / sqrtl(1.0L - sinU * sinU));
    const long double sinDeltaV = (sinl(d) * cosl(s)) / cosl(u);
    const long double deltaV = atanl(sinDeltaV / sqrtl(1.0L - sinDeltaV * sinDeltaV));
    return {u, PoleLongitude - deltaV};
}

// Ellipsoidal latitude in degrees from the Gaussian latitude, by a fixed series around 49.5 deg.
long double SeriesLatitudeDegrees(long double gaussianLatitude) {
    using namespace krovak;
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
    return gaussianLongitude * krovak::InverseAlpha * RadianFactor - FerroOffsetDegrees;
}

} // namespace

GeographicDegrees KrovakInverseDegrees(long double X, long double Y) {
    const Sphere sphere = CartographicToSphere(PlaneToCartographic(X, Y));
    return {SeriesLatitudeDegrees(sphere.U), LongitudeDegrees(sphere.V)};
}

DmsTexts KrovakInverse(long double X, long double Y) {
    const GeographicDegrees point = KrovakInverseDegrees(X, Y);
    DmsTexts texts;
    texts.Latitude = DmsText(point.Latitude);
    texts.Longitude = DmsText(point.Longitude);
    return texts;
}

} // namespace geodesy
