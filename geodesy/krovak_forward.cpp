#include "geodesy/krovak.h"

#include "geodesy/angles.h"
#include "geodesy/krovak_constants.h"

#include <cmath>

namespace geodesy {

namespace {

struct Sphere {
    long double U; // Gaussian latitude, rad
    long double V; // Gaussian longitude east of Ferro, rad
};

struct Cartographic {
    long double S; // cartographic latitude, rad
    long double D; // cartographic longitude, rad
};

// Conformal mapping of the Bessel ellipsoid onto the Gaussian sphere.
Sphere EllipsoidToSphere(long double latitude, long double longitudeFerro) {
    using namespace krovak;
    const long double s = sinl(latitude);
    const long double q =
        Power((1.0L - s * Eccentricity) / (s * Eccentricity + 1.0L), AlphaEccentricityHalf);
    const long double t = Power(Tan(latitude * 0.5L + QuarterPi), Alpha);
    const long double u = 2.0L * (atanl(t * (q * K)) - QuarterPi);
    const long double v = longitudeFerro * Alpha;
    return {u, v};
}

// Rotation onto the oblique system whose pole is the cartographic pole K.
Cartographic SphereToCartographic(const Sphere& sphere) {
    using namespace krovak;
    const long double uk = DegToRad(PoleLatitudeDegrees);
    const long double vk = DegToRad(PoleLongitudeDegrees);
    const long double u = sphere.U;
    const long double v = sphere.V;
    // Both arcsines as atan(x / sqrt(1 - x^2)), valid for |x| < 1.
    const long double sinS = sinl(uk) * sinl(u) + cosl(vk - v) * (cosl(uk) * cosl(u));
    const long double s = atanl(sinS / sqrtl(1.0L - sinS * sinS));
    const long double sinD = (sinl(vk - v) * cosl(u)) / sqrtl(1.0L - sinS * sinS);
    const long double d = atanl(sinD / sqrtl(1.0L - sinD * sinD));
    return {s, d};
}

// The conic projection of the cartographic system onto the plane.
PlanePoint CartographicToPlane(const Cartographic& cartographic) {
    using namespace krovak;
    const long double n = sinl(StandardParallel);
    const long double epsilon = cartographic.D * n;
    const long double rho = (Power(Tan(HalfStandardParallelPlusQuarterPi), n) * Rho0) /
                            Power(Tan(cartographic.S * 0.5L + QuarterPi), n);
    return {cosl(epsilon) * rho, sinl(epsilon) * rho};
}

} // namespace

PlanePoint KrovakForward(long double latitude, long double longitudeFerro) {
    return CartographicToPlane(SphereToCartographic(EllipsoidToSphere(latitude, longitudeFerro)));
}

} // namespace geodesy
