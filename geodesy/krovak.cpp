#include "geodesy/krovak.h"

#include "elementary/exponential.h"
#include "elementary/inverse_trigonometric.h"
#include "elementary/trigonometric.h"

#include <cmath>
#include <optional>

namespace geodesy {

namespace {

// pi / 4 and pi / 2 as the formulas below have always been written, to 19 digits: some units in
// the last place from the nearest long doubles of pi / 4 and pi / 2 (Pi / 4 in angles.h). The
// results of both routes depend on these bits.
constexpr long double FormulaQuarterPi = 0.7853981633974483079L;
constexpr long double FormulaHalfPi = 1.5707963267948966158L;

// The move of the latitude that ends the inverse's iteration: 2^-62 rad, about 1e-12 m on the
// ground.
constexpr long double ExactStillAngle = 0x1p-62L;

// The intermediate system of the projection, shared by the forward and the inverse, beside the
// Gaussian sphere.
struct Cartographic {
    long double S; // cartographic latitude, rad
    long double D; // cartographic longitude, rad
};

// Conformal mapping of the ellipsoid onto the Gaussian sphere.
// sinLatitude is elementary::Sin(latitude), bit for bit.
GaussianSphere EllipsoidToSphere(const KrovakDefinition& definition, long double latitude,
                                 long double sinLatitude, long double longitudeFerro) {
    const long double e = definition.Eccentricity;
    const long double s = sinLatitude;
    const long double q = Power((1.0L - s * e) / (s * e + 1.0L), definition.AlphaEccentricityHalf);
    const long double t = Power(Tan(latitude * 0.5L + FormulaQuarterPi), definition.Alpha);
    const long double u = 2.0L * (elementary::Atan(t * (q * definition.K)) - FormulaQuarterPi);
    const long double v = longitudeFerro * definition.Alpha;
    return {u, v};
}

// Rotation onto the oblique system whose pole is the cartographic pole K.
Cartographic SphereToCartographic(const KrovakDefinition& definition,
                                  const GaussianSphere& sphere) {
    const long double vk = definition.ForwardPoleLongitude;
    const long double u = sphere.U;
    const long double v = sphere.V;
    // Both arcsines as atan(x / sqrt(1 - x^2)), valid for |x| < 1.
    const elementary::SinCos ofU = elementary::SinCosOf(u);
    const elementary::SinCos ofDeltaV = elementary::SinCosOf(vk - v);
    const long double sinS = definition.SinPoleLatitude * ofU.Sin +
                             ofDeltaV.Cos * (definition.CosPoleLatitude * ofU.Cos);
    const long double s = elementary::Atan(sinS / sqrtl(1.0L - sinS * sinS));
    const long double sinD = (ofDeltaV.Sin * ofU.Cos) / sqrtl(1.0L - sinS * sinS);
    const long double d = elementary::Atan(sinD / sqrtl(1.0L - sinD * sinD));
    return {s, d};
}

// The conic projection of the cartographic system onto the plane.
PlanePoint CartographicToPlane(const KrovakDefinition& definition,
                               const Cartographic& cartographic) {
    const long double n = definition.ConeConstant;
    const long double epsilon = cartographic.D * n;
    const long double rho =
        definition.ForwardRhoNumerator / Power(Tan(cartographic.S * 0.5L + FormulaQuarterPi), n);
    const elementary::SinCos ofEpsilon = elementary::SinCosOf(epsilon);
    return {.X = ofEpsilon.Cos * rho, .Y = ofEpsilon.Sin * rho};
}

Cartographic PlaneToCartographic(const KrovakDefinition& definition, const PlanePoint& plane) {
    const long double x = plane.X;
    const long double y = plane.Y;
    const long double rho = sqrtl(x * x + y * y);
    const long double epsilon = elementary::Atan(y / x);
    const long double t = definition.TanHalfStandardParallelPlusQuarterPi;
    const long double p =
        elementary::Exp(elementary::Log(definition.Rho0 / rho) * definition.InverseConeConstant);
    const long double s = 2.0L * elementary::Atan(t * p) - FormulaHalfPi;
    const long double d = epsilon / definition.ConeConstant;
    return {s, d};
}

GaussianSphere CartographicToSphere(const KrovakDefinition& definition,
                                    const Cartographic& cartographic) {
    const long double s = cartographic.S;
    const long double d = cartographic.D;
    const elementary::SinCos ofS = elementary::SinCosOf(s);
    const elementary::SinCos ofD = elementary::SinCosOf(d);
    const long double sinU =
        ofS.Sin * definition.CosPoleColatitude - ofD.Cos * (ofS.Cos * definition.SinPoleColatitude);
    const long double u = elementary::Atan(sinU / sqrtl(1.0L - sinU * sinU));
    const long double sinDeltaV = (ofD.Sin * ofS.Cos) / elementary::Cos(u);
    const long double deltaV = elementary::Atan(sinDeltaV / sqrtl(1.0L - sinDeltaV * sinDeltaV));
    return {u, definition.PoleLongitude - deltaV};
}

// Ellipsoidal latitude from the Gaussian latitude by fixed-point iteration of
// phi = 2 (atan(K^(-1/alpha) tan^(1/alpha)(U / 2 + pi / 4)
//                ((1 + e sin phi) / (1 - e sin phi))^(e / 2)) - pi / 4),
// starting from U. Each step shrinks the error about a hundredfold; the iteration stops when a
// step moves the latitude by no more than a few units in the last place.
//
// With `kept`, the steps likely to be the last leave their latitude's sine and cosine there
// (IterationSine; a step moves the latitude a hundredth of the move before it); the latitude is
// the same either way.
//
// `stillAngle` is the move that ends the iteration: ExactStillAngle, or a coarser one for
// KrovakInverseWithSinesNear.
long double IteratedLatitude(const KrovakDefinition& definition, long double gaussianLatitude,
                             std::optional<AngleSines>* kept = nullptr,
                             long double stillAngle = ExactStillAngle) {
    constexpr int maximumSteps = 40;
    const long double e = definition.Eccentricity;
    const long double base = Power(Tan(gaussianLatitude * 0.5L + FormulaQuarterPi) / definition.K,
                                   definition.InverseAlpha);
    long double latitude = gaussianLatitude;
    long double lastMove = HUGE_VALL;
    for (int step = 0; step < maximumSteps; ++step) {
        const long double s = IterationSine(latitude, lastMove, kept);
        const long double next =
            2.0L * (elementary::Atan(base * Power((1.0L + e * s) / (1.0L - e * s), e * 0.5L)) -
                    FormulaQuarterPi);
        lastMove = fabsl(next - latitude);
        latitude = next;
        if (lastMove <= stillAngle) {
            break;
        }
    }
    return latitude;
}

// The inverse with the sines of its latitude, iterated until a step moves it by no more than
// `stillAngle`.
KrovakGeographicSines InverseWithSines(const KrovakDefinition& definition, const PlanePoint& plane,
                                       long double stillAngle) {
    const GaussianSphere sphere = PlaneToGaussianSphere(definition, plane);
    std::optional<AngleSines> kept;
    const long double latitude = IteratedLatitude(definition, sphere.U, &kept, stillAngle);
    const AngleSines sines = SinesOf(latitude, kept);
    return {{latitude, sphere.V * definition.InverseAlpha}, sines.Sin, sines.Cos};
}

} // namespace

GaussianSphere PlaneToGaussianSphere(const KrovakDefinition& definition, const PlanePoint& plane) {
    return CartographicToSphere(definition, PlaneToCartographic(definition, plane));
}

PlanePoint KrovakForward(const KrovakDefinition& definition, long double latitude,
                         long double longitudeFerro) {
    return KrovakForwardWithSine(definition, latitude, elementary::Sin(latitude), longitudeFerro);
}

PlanePoint KrovakForwardWithSine(const KrovakDefinition& definition, long double latitude,
                                 long double sinLatitude, long double longitudeFerro) {
    return CartographicToPlane(
        definition,
        SphereToCartographic(definition,
                             EllipsoidToSphere(definition, latitude, sinLatitude, longitudeFerro)));
}

KrovakGeographic KrovakInverse(const KrovakDefinition& definition, const PlanePoint& plane) {
    const GaussianSphere sphere = PlaneToGaussianSphere(definition, plane);
    return {IteratedLatitude(definition, sphere.U), sphere.V * definition.InverseAlpha};
}

KrovakGeographicSines KrovakInverseWithSines(const KrovakDefinition& definition,
                                             const PlanePoint& plane) {
    return InverseWithSines(definition, plane, ExactStillAngle);
}

KrovakGeographicSines KrovakInverseWithSinesNear(const KrovakDefinition& definition,
                                                 const PlanePoint& plane) {
    return InverseWithSines(definition, plane, NearKrovakLatitudeStillAngle);
}

} // namespace geodesy
