/*
 * Derives the constants of the Krovak projection from its defining parameters. Degrees become
 * radians first, then the ellipsoid is carried to a sphere (bigA, b, gamma0, t0) and the sphere to
 * the cone (n, r0), each step using the ones before. EpsgKrovak keeps one result for all callers.
 */
#include "geodesy/official/krovak_epsg.h"

#include "elementary/exponential.h"
#include "elementary/inverse_trigonometric.h"
#include "elementary/trigonometric.h"
#include "geodesy/angles.h"

#include <cmath>

namespace geodesy {

KrovakDefinition KrovakDefinitionFrom(const KrovakParameters& parameters) {
    constexpr long double quarterPi = Pi / 4.0L;
    const long double a = parameters.Ellipsoid.SemiMajorAxis;
    const long double e2 = parameters.Ellipsoid.SquaredEccentricity();
    const long double e = sqrtl(e2);
    const long double phiC = parameters.CentreLatitudeDegrees * RadiansPerDegree;
    const long double phiP = parameters.PseudoStandardParallelDegrees * RadiansPerDegree;
    const long double alphaC = parameters.ConeAxisColatitudeDegrees * RadiansPerDegree;
    const long double sinPhiC = elementary::Sin(phiC);
    const long double cosPhiC = elementary::Cos(phiC);

    // Radius of the sphere: the geometric mean of the ellipsoid's two principal radii of curvature
    // at phi_C.
    const long double bigA = a * sqrtl(1.0L - e2) / (1.0L - e2 * sinPhiC * sinPhiC);
    // Slightly above 1, about 1.000597 for the EPSG parameters. Being at least 1, it also keeps
    // the argument of the arcsine below in range.
    const long double b = sqrtl(1.0L + e2 * elementary::Pow(cosPhiC, 4.0L) / (1.0L - e2));
    const long double gamma0 = elementary::Asin(sinPhiC / b);
    const long double t0 =
        elementary::Tan(quarterPi + gamma0 / 2.0L) *
        elementary::Pow((1.0L + e * sinPhiC) / (1.0L - e * sinPhiC), e * b / 2.0L) /
        elementary::Pow(elementary::Tan(quarterPi + phiC / 2.0L), b);
    const long double n = elementary::Sin(phiP);
    // About 1 298 039 m for the EPSG parameters.
    const long double r0 = parameters.ScaleFactor * bigA / elementary::Tan(phiP);
    // Longitudes on the sphere are b times those on the ellipsoid: 42.5 degrees become about
    // 42.5254.
    const long double poleLongitudeDegrees = b * parameters.OriginLongitudeFerroDegrees;
    const long double poleLatitudeDegrees = 90.0L - parameters.ConeAxisColatitudeDegrees;
    // The forward's constants, computed as the forward formula would compute them.
    const long double poleLatitude = poleLatitudeDegrees * RadiansPerDegree;
    const long double halfStandardParallelPlusQuarterPi = phiP / 2.0L + quarterPi;

    // The pole is held both by co-latitude and by latitude (about 30.288 and 59.712 degrees). The
    // sine of one equals the cosine of the other in exact arithmetic, but rounding can differ, so
    // replacing one by the other could change last digits.
    return {
        .Eccentricity = e,
        .Alpha = b,
        .AlphaEccentricityHalf = b * e / 2.0L,
        .K = t0,
        .ForwardPoleLongitude = poleLongitudeDegrees * RadiansPerDegree,
        .StandardParallel = phiP,
        .HalfStandardParallelPlusQuarterPi = halfStandardParallelPlusQuarterPi,
        .ConeConstant = n,
        .Rho0 = r0,
        .TanHalfStandardParallelPlusQuarterPi = elementary::Tan(phiP / 2.0L + quarterPi),
        .InverseConeConstant = 1.0L / n,
        .SinPoleColatitude = elementary::Sin(alphaC),
        .CosPoleColatitude = elementary::Cos(alphaC),
        .PoleLongitude = poleLongitudeDegrees * RadiansPerDegree,
        .InverseAlpha = 1.0L / b,
        .SinPoleLatitude = elementary::Sin(poleLatitude),
        .CosPoleLatitude = elementary::Cos(poleLatitude),
        .ForwardRhoNumerator = Power(Tan(halfStandardParallelPlusQuarterPi), n) * r0,
    };
}

const KrovakDefinition& EpsgKrovak() {
    // Formed at the first call, and once even when threads call together; the reference stays
    // valid until the program ends.
    static const KrovakDefinition definition = KrovakDefinitionFrom(EpsgKrovakParameters);
    return definition;
}

} // namespace geodesy
