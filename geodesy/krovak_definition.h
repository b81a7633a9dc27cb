#pragma once
// A Krovak projection given as a value: every quantity its forward and inverse formulas use.
// One set of formulas serves the rounded S-JTSK constants below and the EPSG definition
// (krovak_epsg.h). Angles in radians unless the name says degrees; longitudes east of Ferro.
#include "geodesy/extended.h"
#include "geodesy/krovak_constants.h"

#include <cmath>

namespace geodesy {

struct KrovakDefinition {
    // Conformal mapping of the ellipsoid onto the Gaussian sphere:
    // U = 2 (atan(K tan^alpha(phi / 2 + pi / 4) ((1 - e sin phi) / (1 + e sin phi))^(alpha e / 2))
    //     - pi / 4),  V = alpha lambda.
    long double Eccentricity;          // e, first eccentricity of the ellipsoid
    long double Alpha;                 // alpha
    long double AlphaEccentricityHalf; // alpha * e / 2
    long double K;
    // The cartographic pole on the sphere as the forward takes it: latitude and Gaussian
    // longitude east of Ferro, degrees.
    long double PoleLatitudeDegrees;
    long double PoleLongitudeDegrees;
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
    // formula computes with sinl, cosl and Power at run time, so that taking it from here
    // leaves every bit of the forward as it is.
    long double SinPoleLatitude;
    long double CosPoleLatitude;
    long double ForwardRhoNumerator;
};

// The rounded S-JTSK constants of krovak_constants.h, which KrovakForward(lat, lon),
// KrovakInverse(X, Y) and KrovakInverseDegrees use. The sines, cosines and the tangent of the
// rounded angles are written out as the 80-bit values that sinl and cosl give for them (glibc
// at run time and GCC when it folds the calls agree on every bit; tests/geodesy checks them),
// so that every compiler starts from the same constants.
inline constexpr KrovakDefinition RoundedKrovak{
    .Eccentricity = krovak::Eccentricity,
    .Alpha = krovak::Alpha,
    .AlphaEccentricityHalf = krovak::AlphaEccentricityHalf,
    .K = krovak::K,
    .PoleLatitudeDegrees = krovak::PoleLatitudeDegrees,
    .PoleLongitudeDegrees = krovak::PoleLongitudeDegrees,
    .StandardParallel = krovak::StandardParallel,
    .HalfStandardParallelPlusQuarterPi = krovak::HalfStandardParallelPlusQuarterPi,
    .ConeConstant = 0xf.adc586ee390798ep-4L, // sinl(StandardParallel)
    .Rho0 = krovak::Rho0,
    // sinl(HalfStandardParallelPlusQuarterPi) / cosl(HalfStandardParallelPlusQuarterPi)
    .TanHalfStandardParallelPlusQuarterPi = 0x9.ee56972ff42b24fp+0L,
    .InverseConeConstant = krovak::InverseConeConstant,
    .SinPoleColatitude = 0x8.11d024386046d8dp-4L, // sinl(PoleColatitude)
    .CosPoleColatitude = 0xd.d0e558124734966p-4L, // cosl(PoleColatitude)
    .PoleLongitude = krovak::PoleLongitude,
    .InverseAlpha = krovak::InverseAlpha,
    .SinPoleLatitude = 0xd.d0e558124734946p-4L, // sinl(DegToRad(PoleLatitudeDegrees))
    .CosPoleLatitude = 0x8.11d024386046dc4p-4L, // cosl(DegToRad(PoleLatitudeDegrees))
    // Power(Tan(HalfStandardParallelPlusQuarterPi), ConeConstant) * Rho0
    .ForwardRhoNumerator = 0xb.bd6d620aa6f1703p+20L,
};

} // namespace geodesy
