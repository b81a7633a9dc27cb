#pragma once
// The official route between ETRS89 and S-JTSK:
//   ETRS89 (GRS 80) -> Earth-centred -> inverse of EPSG:5226 -> S-JTSK/05 on Bessel 1841
//   -> Krovak (EPSG definition) -> modified Krovak (S-JTSK/05) -> the ČÚZK correction grid
//   inverted -> S-JTSK,
// with the Baltic height Bpv = h - N from the quasigeoid CR-2005 at the ETRS89 position. The way
// back inverts every step.
//
// Units and signs: latitude and longitude in decimal degrees, north and east of Greenwich
// positive; heights in metres (h above the GRS 80 ellipsoid, Bpv above the quasigeoid); S-JTSK
// X grows to the south and Y to the west, in metres, both positive over Czechia.
#include "geodesy/official/official_grids.h"

#include <optional>

namespace geodesy {

// An ETRS89 position where its height does not matter: the sheets of the current map series,
// TM33.
struct Etrs89Position {
    long double Latitude;  // degrees, north positive
    long double Longitude; // degrees east of Greenwich
};

struct Etrs89Point {
    long double Latitude;  // degrees
    long double Longitude; // degrees east of Greenwich
    long double Height;    // h, metres above GRS 80
};

struct SjtskPoint {
    PlanePoint Plane;   // X southward, Y westward, metres
    long double Height; // Bpv, metres
};

// Skip leaves out the correction grid: S-JTSK is then taken as the modified Krovak coordinates
// of S-JTSK/05 without their false origin, for points off the grid.
enum class GridCorrection { Apply, Skip };

enum class OfficialOutcome {
    Converted,
    OutsideCorrectionGrid, // off the correction grid, or a node it needs holds no data
    OutsideQuasigeoid,     // off the quasigeoid grid
    NotConverged,          // the way back's height iteration did not settle
};

// Point holds the result only when Outcome is Converted.
struct SjtskResult {
    OfficialOutcome Outcome;
    SjtskPoint Point;
};

struct Etrs89Result {
    OfficialOutcome Outcome;
    Etrs89Point Point;
};

SjtskResult Etrs89ToSjtsk(const OfficialGrids& grids, const Etrs89Point& point,
                          GridCorrection correction = GridCorrection::Apply);

// Y and X only, where the Baltic height is not wanted or the point lies off the quasigeoid:
// the same route with the ellipsoidal height as given, without the quasigeoid. Point.Height is
// 0, of no use. Outcome is Converted or OutsideCorrectionGrid.
SjtskResult Etrs89ToSjtskHorizontal(const OfficialGrids& grids, const Etrs89Point& point,
                                    GridCorrection correction = GridCorrection::Apply);

// The ellipsoidal height is found by iteration: the S-JTSK/05 height on Bessel is adjusted until
// the ETRS89 height equals Bpv + N at the ETRS89 position it gives. A height that does not settle
// within 20 steps (a quasigeoid that rises too steeply for it) is NotConverged, as PROJ reports
// an iteration that fails.
Etrs89Result SjtskToEtrs89(const OfficialGrids& grids, const SjtskPoint& point,
                           GridCorrection correction = GridCorrection::Apply);

// Latitude and longitude only, for a point off the quasigeoid: the way back with the S-JTSK/05
// height on Bessel taken as 0 m instead of the one found from the quasigeoid. A point's Bpv and
// the Bessel height differ by some 50 m over Czechia, which moves the position by about a
// millimetre (the rotations of EPSG:5226). Point.Height is the ellipsoidal height of that
// point, of no use. Outcome is Converted or OutsideCorrectionGrid.
Etrs89Result SjtskToEtrs89Horizontal(const OfficialGrids& grids, const PlanePoint& plane,
                                     GridCorrection correction = GridCorrection::Apply);

// How far SjtskToEtrs89Near may lie from the position of SjtskToEtrs89, in degrees of
// latitude and of longitude each: twenty times the error it can make, below 5e-14 degrees
// (the Bessel latitude of KrovakInverseWithSinesNear, below 7e-16 rad or 4e-14 degrees, which
// the rest of the route carries over one to one; the last step of the height left out, below
// 1e-5 m of Bessel height, which moves the position by at most 1e-4 of it, 1e-14 degrees;
// ToGeodeticNear's latitude is as good as ToGeodetic's).
inline constexpr long double NearWayBackDegrees = 1e-12L;

// The latitude and longitude of SjtskToEtrs89 with the correction grid, to within
// NearWayBackDegrees, at about half its cost: KrovakInverseWithSinesNear, then two steps of its
// height iteration with ToGeodeticNear (Newton steps) instead of three with ToGeodetic. Nothing
// where it cannot vouch that SjtskToEtrs89 gives Converted at a position that close: off the
// correction grid, within NearWayBackDegrees of where the quasigeoid has no height, for a Bpv
// beyond 10 km, or where the height moves more than the bound above allows. For a caller that
// checks that nothing it prints changes within NearWayBackDegrees of the position, and takes
// SjtskToEtrs89 where it does.
std::optional<Etrs89Position> SjtskToEtrs89Near(const OfficialGrids& grids,
                                                const SjtskPoint& point);

} // namespace geodesy
