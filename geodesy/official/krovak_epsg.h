#pragma once
// The Krovak projection as EPSG defines it (method 9819), with every derived quantity formed
// from the defining parameters to the full extended precision.
#include "geodesy/angles.h"
#include "geodesy/krovak.h"
#include "geodesy/official/datum_shift.h"

namespace geodesy {

struct KrovakParameters {
    EllipsoidDefinition Ellipsoid;
    long double CentreLatitudeDegrees;         // latitude of the cone axis origin, phi_C
    long double OriginLongitudeFerroDegrees;   // longitude of origin east of Ferro, lambda_0
    long double ConeAxisColatitudeDegrees;     // co-latitude of the cone axis, alpha_C
    long double PseudoStandardParallelDegrees; // phi_P
    long double ScaleFactor;                   // on the pseudo standard parallel, k_P
};

// Longitude of Greenwich east of Ferro in the EPSG definition (prime meridian EPSG:8909,
// 17 deg 40' west of Greenwich).
inline constexpr long double EpsgFerroOffsetDegrees = Degrees(17.0L, 40.0L, 0.0L);

// S-JTSK's Krovak from EPSG (projection EPSG:19952, Ferro; EPSG:5509 is the same referred to
// Greenwich, longitude of origin 24 deg 50'): Bessel 1841, phi_C 49 deg 30',
// lambda_0 42 deg 30' east of Ferro, alpha_C 30 deg 17' 17.30311", phi_P 78 deg 30', k_P 0.9999.
inline constexpr KrovakParameters EpsgKrovakParameters{
    .Ellipsoid = EpsgBessel1841,
    .CentreLatitudeDegrees = Degrees(49.0L, 30.0L, 0.0L),
    .OriginLongitudeFerroDegrees = Degrees(42.0L, 30.0L, 0.0L),
    .ConeAxisColatitudeDegrees = Degrees(30.0L, 17.0L, 17.30311L),
    .PseudoStandardParallelDegrees = Degrees(78.0L, 30.0L, 0.0L),
    .ScaleFactor = 0.9999L,
};

// The definition the projection formulas take, by EPSG Guidance Note 7-2:
//   A = a sqrt(1 - e^2) / (1 - e^2 sin^2 phi_C),  B = sqrt(1 + e^2 cos^4 phi_C / (1 - e^2)),
//   gamma_0 = asin(sin phi_C / B),
//   t_0 = tan(pi/4 + gamma_0/2) ((1 + e sin phi_C) / (1 - e sin phi_C))^(e B / 2)
//         / tan^B(pi/4 + phi_C/2),
//   n = sin phi_P,  r_0 = k_P A / tan phi_P;
// alpha = B, K = t_0, the pole at latitude 90 deg - alpha_C and Gaussian longitude B lambda_0.
KrovakDefinition KrovakDefinitionFrom(const KrovakParameters& parameters);

// KrovakDefinitionFrom(EpsgKrovakParameters), formed once.
const KrovakDefinition& EpsgKrovak();

} // namespace geodesy
