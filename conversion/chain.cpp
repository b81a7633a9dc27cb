#include "conversion/chain.h"

#include "geodesy/classic/datum_shift.h"
#include "geodesy/classic/krovak.h"
#include "geodesy/classic/s42.h"
#include "geodesy/classic/units.h"
#include "support/program_error.h"

#include <cmath>

namespace trmap {

namespace {

// Longitude of Greenwich east of Ferro, rad; removed and added back as written, never skipped.
constexpr long double F = geodesy::classic::FerroOffsetRadians;

struct BesselPoint {
    long double Latitude;       // rad
    long double LongitudeFerro; // rad, east of Ferro
    long double Height;         // metres; Wgs84 only
};

BesselPoint FromWgs84(long double latitude, long double longitudeFerro, long double height) {
    const geodesy::Geodetic bessel =
        geodesy::classic::Wgs84ToBessel(latitude, longitudeFerro - F, height);
    return {bessel.Latitude, bessel.Longitude + F, bessel.Height};
}

// The correction is evaluated once, at the projection of the uncorrected S-42 coordinates.
BesselPoint FromS42(long double latitude, long double longitudeFerro) {
    const long double phi0 = latitude;
    const long double lambda0 = longitudeFerro - F; // east of Greenwich
    const geodesy::PlanePoint provisional = geodesy::classic::KrovakForward(phi0, lambda0 + F);
    const geodesy::classic::S42Corrections delta = geodesy::classic::S42Correction(provisional);
    return {phi0 - delta.DeltaLatitude, (lambda0 - delta.DeltaLongitude) + F, 0.0L};
}

BesselPoint ToBessel(const CheckedInput& input, InputSystem system) {
    const long double phi = geodesy::classic::DegToRad(input.Latitude);
    const long double lambdaFerro =
        geodesy::classic::AddFerroOffset(geodesy::classic::DegToRad(input.Longitude));
    switch (system) {
    case InputSystem::Wgs84:
        return FromWgs84(phi, lambdaFerro, input.Height);
    case InputSystem::S42:
        return FromS42(phi, lambdaFerro);
    case InputSystem::Sjtsk:
        break;
    case InputSystem::Etrs89:
    case InputSystem::PlaneYx:
        throw support::ProgramError("ETRS89 and plane input take the official route or none");
    }
    return {phi, lambdaFerro, 0.0L};
}

} // namespace

ChainResult RunCoordinateChain(const CheckedInput& input, InputSystem system) {
    const BesselPoint bessel = ToBessel(input, system);
    const ChainResult result{
        geodesy::classic::KrovakForward(bessel.Latitude, bessel.LongitudeFerro), bessel.Height};
    // A huge height overflows inside the datum shift; never hand on what came of it.
    if (!std::isfinite(result.Plane.X) || !std::isfinite(result.Plane.Y) ||
        !std::isfinite(result.BesselHeight)) {
        throw FloatingPointOverflow();
    }
    return result;
}

} // namespace trmap
