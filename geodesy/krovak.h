#pragma once
// Krovak oblique conformal conic projection of the Bessel ellipsoid (S-JTSK), forward and
// inverse, for any definition given as a value: the classic route's rounded constants
// (geodesy/classic/krovak.h) or the official route's EPSG definition
// (geodesy/official/krovak_epsg.h).
//
// Plane coordinates in metres: X grows to the south, Y to the west; both positive over Czechia.
// Angles in radians unless the name says degrees; longitudes east of Ferro.
#include "geodesy/angles.h"

namespace geodesy {

// A Krovak projection given as a value: every quantity its forward and inverse formulas use.
struct KrovakDefinition {
    // Conformal mapping of the ellipsoid onto the Gaussian sphere:
    // U = 2 (atan(K tan^alpha(phi / 2 + pi / 4) ((1 - e sin phi) / (1 + e sin phi))^(alpha e / 2))
    //     - pi / 4),  V = alpha lambda.
    long double Eccentricity;          // e, first eccentricity of the ellipsoid
    long double Alpha;                 // alpha
    long double AlphaEccentricityHalf; // alpha * e / 2
    long double K;
    // The cartographic pole's Gaussian longitude east of Ferro as the forward takes it, rad.
    long double ForwardPoleLongitude;
    // The cone: cartographic latitude S0 of the standard parallel, S0 / 2 + pi / 4, the cone
    // constant n = sin S0 and the radius of the image of the standard parallel (metres).
    long double StandardParallel;
    long double HalfStandardParallelPlusQuarterPi;
    long double ConeConstant;
    long double Rho0;
    // As the inverse takes them: tan(S0 / 2 + pi / 4), 1 / n, the sine and cosine of the pole's
    // co-latitude, the pole's Gaussian longitude east of Ferro and 1 / alpha.
    long double TanHalfStandardParallelPlusQuarterPi;
    long double InverseConeConstant;
    long double SinPoleColatitude;
    long double CosPoleColatitude;
    long double PoleLongitude;
    long double InverseAlpha;
    // As the forward takes them: the sine and cosine of the pole's latitude and
    // tan^n(S0 / 2 + pi / 4) rho0 (metres), the numerator of the radius
    // rho = tan^n(S0 / 2 + pi / 4) rho0 / tan^n(S / 2 + pi / 4). Each is the value the forward
    // formula computes with Sin, Cos and Power at run time, so that taking it from here
    // leaves every bit of the forward as it is.
    long double SinPoleLatitude;
    long double CosPoleLatitude;
    long double ForwardRhoNumerator;
};

// A point of the plane: S-JTSK, and the planes of the official route with the same axes (the
// EPSG Krovak, S-JTSK/05 without its false origin). Written with designated initializers
// ({.X = ..., .Y = ...}), so that X and Y cannot change places unseen.
struct PlanePoint {
    long double X; // metres, southward
    long double Y; // metres, westward
};

// Latitude (rad, north positive) and longitude east of Ferro (rad) on the Bessel ellipsoid
// to X, Y of the plane, with the given definition.
PlanePoint KrovakForward(const KrovakDefinition& definition, long double latitude,
                         long double longitudeFerro);

// The same with the sine of the latitude given, as Sin gives it (ToGeodeticWithSine's), so that
// it is not taken again.
PlanePoint KrovakForwardWithSine(const KrovakDefinition& definition, long double latitude,
                                 long double sinLatitude, long double longitudeFerro);

// The Gaussian sphere between the ellipsoid and the cone: the first step of the forward and the
// last but one of the inverse.
struct GaussianSphere {
    long double U; // Gaussian latitude, rad
    long double V; // Gaussian longitude east of Ferro, rad
};

// The inverse as far as the Gaussian sphere, for an inverse that takes the latitude from there
// its own way (classic::KrovakInverseDegrees).
GaussianSphere PlaneToGaussianSphere(const KrovakDefinition& definition, const PlanePoint& plane);

// The inverse with the given definition: latitude (rad, north positive) and longitude east of
// Ferro (rad). The latitude is iterated from the Gaussian latitude until it stands still.
struct KrovakGeographic {
    long double Latitude;
    long double LongitudeFerro;
};
KrovakGeographic KrovakInverse(const KrovakDefinition& definition, const PlanePoint& plane);

// KrovakInverse with the sine and cosine of the latitude, the bits of Sin and Cos: mostly
// those its last step took, so that no other argument reduction is needed.
struct KrovakGeographicSines {
    KrovakGeographic Geographic;
    long double SinLatitude;
    long double CosLatitude;
};
KrovakGeographicSines KrovakInverseWithSines(const KrovakDefinition& definition,
                                             const PlanePoint& plane);

// KrovakInverseWithSines with the latitude's iteration ended once a step moves it by no more
// than NearKrovakLatitudeStillAngle instead of 2^-62 rad: a step or two fewer, not the same bits.
// Each step shrinks the latitude's error by at most e^2 / (1 - e^2), below 0.0068, so the
// latitude lies within 0.0069 of the last move (below 7e-16 rad) of the exact one; the
// longitude is the same. For the near way back of --ztm (SjtskToEtrs89Near).
inline constexpr long double NearKrovakLatitudeStillAngle = 1e-13L; // rad
KrovakGeographicSines KrovakInverseWithSinesNear(const KrovakDefinition& definition,
                                                 const PlanePoint& plane);

} // namespace geodesy
