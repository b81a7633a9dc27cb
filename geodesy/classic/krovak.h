#pragma once
// The classic route's Krovak: the rounded S-JTSK constants, and the inverse to degrees by a
// fixed series around 49.5 deg that the shown angles of the classic route come from.
//
// Source: this program's own definition, the S-JTSK Krovak of EPSG:19952
// (geodesy/official/krovak_epsg.h) to fewer digits, which it meets within 1 mm
// (tests/geodesy/krovak_epsg_test.cpp); checked by the golden points of tests/golden_points.h and
// the recorded bits of tests/geodesy/krovak_test.cpp.
#include "geodesy/classic/units.h"
#include "geodesy/krovak.h"

namespace geodesy::classic {

// Cartographic pole on the sphere: latitude 59 deg 42' 42.69689" and longitude east of Ferro
// 42 deg 31' 31.41725", in degrees, from which the forward's sine and cosine of the pole's
// latitude and its pole longitude in radians are formed (DegToRad).
inline constexpr long double PoleLatitudeDegrees = 59.71186024722222222L;
inline constexpr long double PoleLongitudeDegrees = 42.525393680555555555L;
// Co-latitude of the cartographic pole, 90 deg - U_k = 30 deg 17' 17.30311", rad, from which
// the inverse's sine and cosine of it are formed.
inline constexpr long double PoleColatitude = 0.5286277629901535713L;

// The rounded S-JTSK Krovak. The forward and the inverse hold some quantities in different
// roundings (alpha, n, the pole's longitude); each direction uses its own. The sines, cosines
// and the tangent of the rounded angles are written out as the 80-bit values that
// elementary::Sin and Cos give for them (tests/geodesy/krovak_test.cpp checks them), so that
// every compiler starts from the same constants.
inline constexpr KrovakDefinition RoundedKrovak{
    // First eccentricity of the Bessel ellipsoid as the projection uses it.
    .Eccentricity = 0.0816968303L,
    .Alpha = 1.000597498372L,
    .AlphaEccentricityHalf = 0.04087282201155090514L,
    .K = 1.003419164L,
    // 42 deg 31' 31.41725" east of Ferro, DegToRad(PoleLongitudeDegrees).
    .ForwardPoleLongitude = PoleLongitudeDegrees * DegreeFactor,
    // 78.5 deg, and 45 deg + S0 / 2 = 84.25 deg.
    .StandardParallel = 1.3700834628155487149L,
    .HalfStandardParallelPlusQuarterPi = 1.4704398948052226654L,
    .ConeConstant = 0xf.adc586ee390798ep-4L, // Sin(StandardParallel)
    .Rho0 = 1298039.0046L,                   // metres
    // Sin(HalfStandardParallelPlusQuarterPi) / Cos(HalfStandardParallelPlusQuarterPi)
    .TanHalfStandardParallelPlusQuarterPi = 0x9.ee56972ff42b24fp+0L,
    // 1 / n with n rounded to ten decimals (1 / 0.9799247046).
    .InverseConeConstant = 1.020486569331053479L,
    .SinPoleColatitude = 0x8.11d024386046d8dp-4L, // Sin(PoleColatitude)
    .CosPoleColatitude = 0xd.d0e558124734966p-4L, // Cos(PoleColatitude)
    // 42 deg 31' 31.41725" east of Ferro, rad, as the inverse holds it.
    .PoleLongitude = 0.7422081354324841759L,
    // 1 / alpha with alpha rounded to ten decimals (1 / 1.0005974983).
    .InverseAlpha = 0.99940285849103646513L,
    .SinPoleLatitude = 0xd.d0e558124734946p-4L, // Sin(DegToRad(PoleLatitudeDegrees))
    .CosPoleLatitude = 0x8.11d024386046dc4p-4L, // Cos(DegToRad(PoleLatitudeDegrees))
    // Power(Tan(HalfStandardParallelPlusQuarterPi), ConeConstant) * Rho0
    .ForwardRhoNumerator = 0xb.bd6d620aa6f1703p+20L,
};

// Series from the Gaussian to the ellipsoidal latitude around 49 deg 30', which the inverse to
// degrees takes instead of iterating. Its argument is U - U0 in units of 10000"; it gives arc
// seconds.
inline constexpr long double SeriesOriginGaussianDegrees = 49.459957291666666667L; // 49 27 35.84625
inline constexpr long double SeriesOriginLatitudeDegrees = 49.5L;
inline constexpr long double DegreesTo10000Seconds = 0.36L;
inline constexpr long double SeriesC1 = 10014.16023L;
inline constexpr long double SeriesC2 = 2.4130973L;
inline constexpr long double SeriesC3 = 0.0128873L;
inline constexpr long double SeriesC4 = 0.0025186L;
inline constexpr long double SeriesC5 = 0.0000025L;

// Latitude (rad, north positive) and longitude east of Ferro (rad) on the Bessel ellipsoid
// to S-JTSK X, Y, with RoundedKrovak.
PlanePoint KrovakForward(long double latitude, long double longitudeFerro);

// The inverse as numbers: latitude and longitude east of Greenwich, in decimal degrees.
// The latitude comes from the fixed series above, not by iteration.
struct GeographicDegrees {
    long double Latitude;
    long double Longitude;
};
GeographicDegrees KrovakInverseDegrees(const PlanePoint& plane);

} // namespace geodesy::classic
