/*
 * Turns an ellipsoidal latitude and longitude into plane X, Y through a chain in which each step
 * takes the result of the one before: ellipsoid to Gaussian sphere, rotation of that sphere to the
 * oblique pole, cone to plane. The definition passed in supplies every projection constant, and no
 * state is kept between calls.
 */
#include "geodesy/krovak.h"

#include "geodesy/angles.h"
#include "geodesy/krovak_constants.h"
#include "geodesy/krovak_steps.h"

#include <cmath>

namespace geodesy {

namespace {

using krovak::Cartographic;
using krovak::Sphere;

// Conformal mapping of the ellipsoid onto the Gaussian sphere.
Sphere EllipsoidToSphere(const KrovakDefinition& definition, long double latitude,
                         long double longitudeFerro) {
    const long double e = definition.Eccentricity;
    const long double s = sinl(latitude);
    const long double q = Power((1.0L - s * e) / (s * e + 1.0L), definition.AlphaEccentricityHalf);
    const long double t = Power(Tan(latitude * 0.5L + krovak::QuarterPi), definition.Alpha);
    // Doubling the arctangent and taking off pi / 4 undoes the half angle: on the equator s = 0
    // and the tangent is 1, so U = 2 (atan(K) - pi / 4).
    const long double u = 2.0L * (atanl(t * (q * definition.K)) - krovak::QuarterPi);
    const long double v = longitudeFerro * definition.Alpha;
    return {u, v};
}

// Rotation onto the oblique system whose pole is the cartographic pole K.
Cartographic SphereToCartographic(const KrovakDefinition& definition, const Sphere& sphere) {
    const long double vk = DegToRad(definition.PoleLongitudeDegrees);
    const long double u = sphere.U;
    const long double v = sphere.V;
    // Both arcsines as atan(x / sqrt(1 - x^2)), valid for |x| < 1.
    const long double sinS = definition.SinPoleLatitude * sinl(u) +
                             cosl(vk - v) * (definition.CosPoleLatitude * cosl(u));
    const long double s = atanl(sinS / sqrtl(1.0L - sinS * sinS));
    // The root is cos S, which is positive because S comes from an arctangent. Taking vk - v, not
    // v - vk, makes D positive west of the pole's meridian, and so Y grows westward.
    const long double sinD = (sinl(vk - v) * cosl(u)) / sqrtl(1.0L - sinS * sinS);
    // D comes out strictly between -90 and 90 degrees, so the point must lie on the side of the
    // pole where cos D is positive.
    const long double d = atanl(sinD / sqrtl(1.0L - sinD * sinD));
    return {s, d};
}

// The conic projection of the cartographic system onto the plane.
PlanePoint CartographicToPlane(const KrovakDefinition& definition,
                               const Cartographic& cartographic) {
    const long double n = definition.ConeConstant;
    const long double epsilon = cartographic.D * n;
    // On the standard parallel, S = S0, the two powers cancel and rho is Rho0, 1298039.0046 m with
    // the rounded constants; a larger S gives a smaller rho.
    const long double rho =
        definition.ForwardRhoNumerator / Power(Tan(cartographic.S * 0.5L + krovak::QuarterPi), n);
    return {cosl(epsilon) * rho, sinl(epsilon) * rho};
}

} // namespace

PlanePoint KrovakForward(const KrovakDefinition& definition, long double latitude,
                         long double longitudeFerro) {
    return CartographicToPlane(
        definition,
        SphereToCartographic(definition, EllipsoidToSphere(definition, latitude, longitudeFerro)));
}

PlanePoint KrovakForward(long double latitude, long double longitudeFerro) {
    return KrovakForward(RoundedKrovak, latitude, longitudeFerro);
}

} // namespace geodesy
