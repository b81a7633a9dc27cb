/*
 * Moves plane points between S-JTSK and S-JTSK/05 by shifts interpolated from a two-band grid. The
 * constructor checks the band count and metadata once, and ShiftAt then relies on band 0 being
 * east and band 1 north. The grid is addressed by S-JTSK east and north, the negated Y and X of a
 * PlanePoint. ToSjtsk05 therefore needs a single lookup, while FromSjtsk05 has to iterate towards
 * the position it looks up.
 */
#include "geodesy/correction_grid.h"

#include "geodesy/grid_interpolation.h"

#include <cmath>
#include <string>
#include <utility>

namespace geodesy {

namespace {

// The grid's constant offset as the file writes it: the false origin of S-JTSK/05 east-north
// (EPSG:5516, 5 000 000 m on both axes) taken off.
constexpr const char* Sjtsk05FalseOriginOffset = "-5000000";

void Require(const GeotiffGrid& grid, bool condition, const std::string& what) {
    if (!condition) {
        throw GridFileError("grid file " + grid.File.string() +
                            ": not the S-JTSK / S-JTSK/05 correction grid (" + what + ")");
    }
}

void RequireBand(const GeotiffGrid& grid, std::size_t band, const char* positive) {
    Require(grid, grid.MetadataValue("positive_value", band) == positive,
            "band " + std::to_string(band) + " is not positive " + positive);
    const std::optional<std::string> offset = grid.MetadataValue("constant_offset", band);
    // Compared as text, so a missing offset fails, and so would the same number written as
    // -5000000.0.
    Require(grid, offset == Sjtsk05FalseOriginOffset,
            "band " + std::to_string(band) + " lacks the constant offset -5000000");
}

} // namespace

CorrectionGrid::CorrectionGrid(GeotiffGrid grid) : grid_(std::move(grid)) {
    // The parameter has been moved from, so the checks read the member. The count comes before
    // bands 0 and 1 are asked for their metadata.
    Require(grid_, grid_.Bands == 2, "two bands expected");
    Require(grid_, grid_.MetadataValue("TYPE", std::nullopt) == "HORIZONTAL_OFFSET",
            "TYPE is not HORIZONTAL_OFFSET");
    RequireBand(grid_, 0, "east");
    RequireBand(grid_, 1, "north");
}

std::optional<CorrectionGrid::Shift> CorrectionGrid::ShiftAt(long double east,
                                                             long double north) const {
    const std::optional<long double> dEast = Biquadratic(grid_, 0, east, north);
    const std::optional<long double> dNorth = Biquadratic(grid_, 1, east, north);
    if (!dEast || !dNorth) {
        return std::nullopt;
    }
    return Shift{*dEast, *dNorth};
}

std::optional<PlanePoint> CorrectionGrid::ToSjtsk05(const PlanePoint& sjtsk) const {
    const std::optional<Shift> shift = ShiftAt(-sjtsk.Y, -sjtsk.X);
    if (!shift) {
        return std::nullopt;
    }
    // Y is minus east, so a shift added to east comes off Y: 700000 with an east shift of 0.1
    // gives 699999.9.
    return PlanePoint{sjtsk.X - shift->North, sjtsk.Y - shift->East};
}

std::optional<PlanePoint> CorrectionGrid::FromSjtsk05(const PlanePoint& sjtsk05) const {
    // The shifts change by under 1e-3 m per 2 km node, so each step gains about six digits; a
    // step can only stall where the nearest node changes, within the shifts' own rounding.
    constexpr int maximumSteps = 20;
    constexpr long double stillDistance = 1e-12L; // metres
    const long double east05 = -sjtsk05.Y;
    const long double north05 = -sjtsk05.X;
    long double east = east05;
    long double north = north05;
    // Solves east + shift(east) = east05, and likewise north, starting from the S-JTSK/05 point
    // itself. With a shift of 0.1 m the start is 0.1 m off; at 5e-7 m of change per metre, one
    // step leaves about 5e-8 m.
    for (int step = 0; step < maximumSteps; ++step) {
        const std::optional<Shift> shift = ShiftAt(east, north);
        if (!shift) {
            return std::nullopt;
        }
        const long double nextEast = east05 - shift->East;
        const long double nextNorth = north05 - shift->North;
        const bool still =
            fabsl(nextEast - east) <= stillDistance && fabsl(nextNorth - north) <= stillDistance;
        east = nextEast;
        north = nextNorth;
        if (still) {
            break;
        }
    }
    // Also reached when the steps run out, with the last estimate as the result.
    return PlanePoint{-north, -east};
}

CorrectionGrid LoadCorrectionGrid(const std::filesystem::path& file) {
    return CorrectionGrid(LoadGeotiffGrid(file));
}

} // namespace geodesy
