#include "geodesy/krovak.h"

#include "geodesy/angles.h"
#include "geodesy/constants.h"
#include "geodesy/krovak_constants.h"
#include "geodesy/krovak_steps.h"

#include <cmath>

namespace geodesy {

namespace {

using krovak::Cartographic;
using krovak::Sphere;

Cartographic PlaneToCartographic(const KrovakDefinition& definition, long double x, long double y) {
    const long double rho = sqrtl(x * x + y * y);
    const long double epsilon = atanl(y / x);
    const long double t = definition.TanHalfStandardParallelPlusQuarterPi;
    const long double p = expl(logl(definition.Rho0 / rho) * definition.InverseConeConstant);
    const long double s = 2.0L * atanl(t * p) - krovak::HalfPi;
    const long double d = epsilon / definition.ConeConstant;
    return {s, d};
}

Sphere CartographicToSphere(const KrovakDefinition& definition, const Cartographic& cartographic) {
    const long double s = cartographic.S;
    const long double d = cartographic.D;
    const long double sinU =
        sinl(s) * definition.CosPoleColatitude - cosl(d) * (cosl(s) * definition.SinPoleColatitude);
    const long double u = atanl(sinU / sqrtl(1.0L - sinU * sinU));
    const long double sinDeltaV = (sinl(d) * cosl(s)) / cosl(u);
    const long double deltaV = atanl(sinDeltaV / sqrtl(1.0L - sinDeltaV * sinDeltaV));
    return {u, definition.PoleLongitude - deltaV};
}

Sphere PlaneToSphere(const KrovakDefinition& definition, long double x, long double y) {
    return CartographicToSphere(definition, PlaneToCartographic(definition, x, y));
}

// Ellipsoidal latitude from the Gaussian latitude by fixed-point iteration of
// phi = 2 (atan(K^(-1/alpha) tan^(1/alpha)(U / 2 + pi / 4)
//                ((1 + e sin phi) / (1 - e sin phi))^(e / 2)) - pi / 4),
// starting from U. Each step shrinks the error about a hundredfold; the iteration stops when a
// step moves the latitude by no more than a few units in the last place.
long double IteratedLatitude(const KrovakDefinition& definition, long double gaussianLatitude) {
    constexpr int maximumSteps = 40;
    constexpr long double StillAngle = 0x1p-62L; // rad, about 1e-12 m on the ground
    const long double e = definition.Eccentricity;
    const long double base = Power(Tan(gaussianLatitude * 0.5L + krovak::QuarterPi) / definition.K,
                                   definition.InverseAlpha);
    long double latitude = gaussianLatitude;
    for (int step = 0; step < maximumSteps; ++step) {
        const long double s = sinl(latitude);
        const long double next =
            2.0L *
            (atanl(base * Power((1.0L + e * s) / (1.0L - e * s), e * 0.5L)) - krovak::QuarterPi);
        const bool still = fabsl(next - latitude) <= StillAngle;
        latitude = next;
        if (still) {
            break;
        }
    }
    return latitude;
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
    return gaussianLongitude * RoundedKrovak.InverseAlpha * RadianFactor - FerroOffsetDegrees;
}

} // namespace

KrovakGeographic KrovakInverse(const KrovakDefinition& definition, long double X, long double Y) {
    const Sphere sphere = PlaneToSphere(definition, X, Y);
    return {IteratedLatitude(definition, sphere.U), sphere.V * definition.InverseAlpha};
}

GeographicDegrees KrovakInverseDegrees(long double X, long double Y) {
    const Sphere sphere = PlaneToSphere(RoundedKrovak, X, Y);
    return {SeriesLatitudeDegrees(sphere.U), LongitudeDegrees(sphere.V)};
}

} // namespace geodesy
