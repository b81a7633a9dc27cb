#pragma once
// Constants of the Krovak projection. Angles in radians unless the name says degrees.
// The forward and the inverse hold some quantities in different roundings (alpha, n);
// each direction uses its own.
#include "geodesy/extended.h"

namespace geodesy::krovak {

// First eccentricity of the Bessel ellipsoid as the projection uses it.
inline constexpr long double Eccentricity = 0.0816968303L;
// Exponent of the conformal mapping of the ellipsoid onto the Gaussian sphere.
inline constexpr long double Alpha = 1.000597498372L;
// alpha * e / 2, held on its own.
inline constexpr long double AlphaEccentricityHalf = 0.04087282201155090514L;
// Factor of the conformal mapping onto the sphere.
inline constexpr long double K = 1.003419164L;
// Cartographic pole on the sphere: latitude 59 deg 42' 42.69689", longitude east of Ferro
// 42 deg 31' 31.41725", both in degrees.
inline constexpr long double PoleLatitudeDegrees = 59.71186024722222222L;
inline constexpr long double PoleLongitudeDegrees = 42.525393680555555555L;
// Cartographic latitude of the standard parallel, 78.5 deg.
inline constexpr long double StandardParallel = 1.3700834628155487149L;
// 45 deg + S0 / 2 = 84.25 deg.
inline constexpr long double HalfStandardParallelPlusQuarterPi = 1.4704398948052226654L;
// Radius of the image of the standard parallel in the plane, metres.
inline constexpr long double Rho0 = 1298039.0046L;
inline constexpr long double QuarterPi = 0.7853981633974483079L;
inline constexpr long double HalfPi = 1.5707963267948966158L;

// Inverse only.
// 1 / n with n rounded to ten decimals (1 / 0.9799247046).
inline constexpr long double InverseConeConstant = 1.020486569331053479L;
// Co-latitude of the cartographic pole, 90 deg - U_k = 30 deg 17' 17.30311".
inline constexpr long double PoleColatitude = 0.5286277629901535713L;
// Longitude of the cartographic pole east of Ferro, 42 deg 31' 31.41725".
inline constexpr long double PoleLongitude = 0.7422081354324841759L;
// 1 / alpha with alpha rounded to ten decimals (1 / 1.0005974983).
inline constexpr long double InverseAlpha = 0.99940285849103646513L;

// Series from the Gaussian to the ellipsoidal latitude around 49 deg 30'. Its argument is
// U - U0 in units of 10000"; it gives arc seconds.
inline constexpr long double SeriesOriginGaussianDegrees = 49.459957291666666667L; // 49 27 35.84625
inline constexpr long double SeriesOriginLatitudeDegrees = 49.5L;
inline constexpr long double DegreesTo10000Seconds = 0.36L;
inline constexpr long double SeriesC1 = 10014.16023L;
inline constexpr long double SeriesC2 = 2.4130973L;
inline constexpr long double SeriesC3 = 0.0128873L;
inline constexpr long double SeriesC4 = 0.0025186L;
inline constexpr long double SeriesC5 = 0.0000025L;

} // namespace geodesy::krovak
