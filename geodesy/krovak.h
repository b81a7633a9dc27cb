#pragma once
// Krovak oblique conformal conic projection of the Bessel ellipsoid (S-JTSK), forward and
// inverse, for any definition given as a value: the rounded S-JTSK constants of the window's
// route below, or the EPSG definition (krovak_epsg.h).
//
// Plane coordinates in metres: X grows to the south, Y to the west; both positive over Czechia.
// Angles in radians unless the name says degrees; longitudes east of Ferro.
#include "geodesy/angles.h"

namespace geodesy {

// Constants of the rounded S-JTSK Krovak. The forward and the inverse hold some quantities in
// different roundings (alpha, n); each direction uses its own.
// Source: this program's own definition, the S-JTSK Krovak of EPSG:19952 (krovak_epsg.h) to
// fewer digits, which it meets within 1 mm (tests/geodesy/krovak_epsg_test.cpp); checked by the
// golden points of tests/golden_points.h and the recorded bits of tests/geodesy/krovak_test.cpp.
namespace krovak {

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

} // namespace krovak

// A Krovak projection given as a value: every quantity its forward and inverse formulas use.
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
    // formula computes with Sin, Cos and Power at run time, so that taking it from here
    // leaves every bit of the forward as it is.
    long double SinPoleLatitude;
    long double CosPoleLatitude;
    long double ForwardRhoNumerator;
};

// The rounded S-JTSK constants of namespace krovak above, which KrovakForward(lat, lon) and
// KrovakInverseDegrees use. The sines, cosines and the tangent of the
// rounded angles are written out as the 80-bit values that elementary::Sin and Cos give for
// them (tests/geodesy checks them), so that every compiler starts from the same constants.
inline constexpr KrovakDefinition RoundedKrovak{
    .Eccentricity = krovak::Eccentricity,
    .Alpha = krovak::Alpha,
    .AlphaEccentricityHalf = krovak::AlphaEccentricityHalf,
    .K = krovak::K,
    .PoleLatitudeDegrees = krovak::PoleLatitudeDegrees,
    .PoleLongitudeDegrees = krovak::PoleLongitudeDegrees,
    .StandardParallel = krovak::StandardParallel,
    .HalfStandardParallelPlusQuarterPi = krovak::HalfStandardParallelPlusQuarterPi,
    .ConeConstant = 0xf.adc586ee390798ep-4L, // Sin(StandardParallel)
    .Rho0 = krovak::Rho0,
    // Sin(HalfStandardParallelPlusQuarterPi) / Cos(HalfStandardParallelPlusQuarterPi)
    .TanHalfStandardParallelPlusQuarterPi = 0x9.ee56972ff42b24fp+0L,
    .InverseConeConstant = krovak::InverseConeConstant,
    .SinPoleColatitude = 0x8.11d024386046d8dp-4L, // Sin(PoleColatitude)
    .CosPoleColatitude = 0xd.d0e558124734966p-4L, // Cos(PoleColatitude)
    .PoleLongitude = krovak::PoleLongitude,
    .InverseAlpha = krovak::InverseAlpha,
    .SinPoleLatitude = 0xd.d0e558124734946p-4L, // Sin(DegToRad(PoleLatitudeDegrees))
    .CosPoleLatitude = 0x8.11d024386046dc4p-4L, // Cos(DegToRad(PoleLatitudeDegrees))
    // Power(Tan(HalfStandardParallelPlusQuarterPi), ConeConstant) * Rho0
    .ForwardRhoNumerator = 0xb.bd6d620aa6f1703p+20L,
};

// A point of the plane: S-JTSK, and the planes of the official route with the same axes (the
// EPSG Krovak, S-JTSK/05 without its false origin). Written with designated initializers
// ({.X = ..., .Y = ...}), so that X and Y cannot change places unseen.
struct PlanePoint {
    long double X; // metres, southward
    long double Y; // metres, westward
};

// Latitude (rad, north positive) and longitude east of Ferro (rad) on the Bessel ellipsoid
// to S-JTSK X, Y, with the rounded constants (RoundedKrovak).
PlanePoint KrovakForward(long double latitude, long double longitudeFerro);

// The same projection with the given definition.
PlanePoint KrovakForward(const KrovakDefinition& definition, long double latitude,
                         long double longitudeFerro);

// The same with the sine of the latitude given, as Sin gives it (ToGeodeticWithSine's), so that
// it is not taken again.
PlanePoint KrovakForwardWithSine(const KrovakDefinition& definition, long double latitude,
                                 long double sinLatitude, long double longitudeFerro);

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

// The same inverse as numbers: latitude and longitude east of Greenwich, in decimal degrees.
// The latitude comes from a fixed series around 49.5 deg, not by iteration.
struct GeographicDegrees {
    long double Latitude;
    long double Longitude;
};
GeographicDegrees KrovakInverseDegrees(const PlanePoint& plane);

} // namespace geodesy
