#pragma once
// From a checked point in one of the three input systems to S-JTSK plane coordinates.
#include "conversion/input.h"
#include "geodesy/krovak.h"
#include "support/program_error.h"

namespace trmap {

struct ChainResult {
    geodesy::PlanePoint Plane; // X southward, Y westward, metres
    long double BesselHeight;  // metres; meaningful for Wgs84 only
};

// Raised instead of handing on a result that is not finite (a huge height can make one).
struct FloatingPointOverflow : support::ProgramError {
    FloatingPointOverflow() : support::ProgramError("Floating point overflow") {}
};

ChainResult RunCoordinateChain(const CheckedInput& input, InputSystem system);

} // namespace trmap
