/*
 * Loads the correction grid and the quasigeoid grid and answers queries in them. Loading runs from
 * the digest check through decoding and the constructor's check of the grid's kind to a range
 * check of the samples. Interpolation works in east and north, so S-JTSK points change axes and
 * signs on the way in and out. Shifting to S-JTSK/05 is one interpolation; the way back solves for
 * the point block by block.
 */
#include "geodesy/official/official_grids.h"

#include "support/program_error.h"
#include "support/utf8_path.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>
#include <utility>

namespace geodesy {

using support::Utf8Name;

namespace {

// The grid's constant offset as the file writes it: the false origin of S-JTSK/05 east-north
// (EPSG:5516, 5 000 000 m on both axes) taken off.
constexpr const char* Sjtsk05FalseOriginOffset = "-5000000";

void Require(const GeotiffGrid& grid, bool condition, const std::string& what) {
    if (!condition) {
        throw GridFileError("grid file " + Utf8Name(grid.File) +
                            ": not the S-JTSK / S-JTSK/05 correction grid (" + what + ")");
    }
}

void RequireBand(const GeotiffGrid& grid, std::size_t band, const char* positive) {
    // A missing item is an empty optional, which equals no text, so it is refused like a wrong
    // one.
    Require(grid, grid.MetadataValue("positive_value", band) == positive,
            "band " + std::to_string(band) + " is not positive " + positive);
    const std::optional<std::string> offset = grid.MetadataValue("constant_offset", band);
    // Compared as text, so "-5000000.0" would not pass. The offset is checked but not applied:
    // ToSjtsk05 gives coordinates without the false origin.
    Require(grid, offset == Sjtsk05FalseOriginOffset,
            "band " + std::to_string(band) + " lacks the constant offset -5000000");
}

// Every node of every band holding data lies within [lowest, highest].
void RequireSamplesWithin(const GeotiffGrid& grid, long double lowest, long double highest,
                          const char* what) {
    for (std::size_t row = 0; row < grid.Rows; ++row) {
        for (std::size_t column = 0; column < grid.Columns; ++column) {
            for (std::size_t band = 0; band < grid.Bands; ++band) {
                const long double value = grid.Sample(column, row, band);
                // A NaN that is not the no-data value fails both comparisons and is therefore
                // reported as damage.
                if (grid.IsNoData(value) || (value >= lowest && value <= highest)) {
                    continue;
                }
                std::ostringstream message;
                // Keeps a global locale from grouping digits or changing the decimal point in the
                // message.
                message.imbue(std::locale::classic());
                message << "grid file " << Utf8Name(grid.File) << ": damaged, band " << band
                        << " at column " << column << ", row " << row << " holds "
                        << static_cast<double>(value) << " m, not " << what << " ("
                        << static_cast<double>(lowest) << " m to " << static_cast<double>(highest)
                        << " m)";
                throw GridFileError(message.str());
            }
        }
    }
}

// E = -Y, N = -X.
EastNorth EastNorthOf(const PlanePoint& sjtsk) {
    // X runs south and Y west, hence both signs: X = 1089000, Y = 654000 is East = -654000, North
    // = -1089000.
    return {.East = -sjtsk.Y, .North = -sjtsk.X};
}

PlanePoint PlanePointOf(const EastNorth& position) {
    return {.X = -position.North, .Y = -position.East};
}

} // namespace

CorrectionGrid::CorrectionGrid(GeotiffGrid grid) : grid_(std::move(grid)) {
    // The checks use grid_, as the parameter has been moved from. The band count comes first,
    // before anything is asked of bands 0 and 1.
    Require(grid_, grid_.Bands == 2, "two bands expected");
    Require(grid_, grid_.MetadataValue("TYPE", std::nullopt) == "HORIZONTAL_OFFSET",
            "TYPE is not HORIZONTAL_OFFSET");
    RequireBand(grid_, 0, "east");
    RequireBand(grid_, 1, "north");
}

std::optional<EastNorth> CorrectionGrid::ShiftAt(const EastNorth& position) const {
    const std::optional<long double> dEast = Biquadratic(grid_, 0, position);
    const std::optional<long double> dNorth = Biquadratic(grid_, 1, position);
    if (!dEast || !dNorth) {
        return std::nullopt;
    }
    return EastNorth{.East = *dEast, .North = *dNorth};
}

std::optional<PlanePoint> CorrectionGrid::ToSjtsk05(const PlanePoint& sjtsk) const {
    const std::optional<EastNorth> shift = ShiftAt(EastNorthOf(sjtsk));
    if (!shift) {
        return std::nullopt;
    }
    // Adding a shift to east and north means subtracting it from Y and X: a north shift of 0.05 m
    // takes X = 1089000 to 1088999.95.
    return PlanePoint{.X = sjtsk.X - shift->North, .Y = sjtsk.Y - shift->East};
}

// E = E05 - dE(E, N), N = N05 - dN(E, N) with dE, dN from one block. The shifts change by under
// 1e-5 per metre, so each step gains about five digits.
std::optional<EastNorth> CorrectionGrid::SolveOnBlock(const GridNode& middle,
                                                      const EastNorth& shifted) const {
    constexpr int maximumSteps = 20;
    constexpr long double stillDistance = 1e-12L; // metres
    // Starts from the shifted point, which is off by no more than the shift itself. The block
    // stays fixed throughout, because changing it between steps would make the shifts jump and
    // could keep the iteration from settling.
    EastNorth point = shifted;
    for (int step = 0; step < maximumSteps; ++step) {
        const std::optional<long double> dEast = BiquadraticOn(grid_, 0, middle, point);
        const std::optional<long double> dNorth = BiquadraticOn(grid_, 1, middle, point);
        if (!dEast || !dNorth) {
            return std::nullopt;
        }
        const EastNorth next{.East = shifted.East - *dEast, .North = shifted.North - *dNorth};
        const bool still = fabsl(next.East - point.East) <= stillDistance &&
                           fabsl(next.North - point.North) <= stillDistance;
        point = next;
        if (still) {
            break;
        }
    }
    return point;
}

std::optional<PlanePoint> CorrectionGrid::FromSjtsk05(const PlanePoint& sjtsk05) const {
    const EastNorth shifted = EastNorthOf(sjtsk05);
    // Nearest to the shifted point, while the forward conversion chose its block by the unshifted
    // one. Close to half-way between nodes the two can differ, which is why the neighbours are
    // tried as well.
    const std::optional<GridNode> nearest = BiquadraticBlock(grid_, shifted);
    if (!nearest) {
        return std::nullopt;
    }
    // The nearest block first, then its neighbours row by row.
    std::optional<EastNorth> firstSolution;
    // k = -1 is the nearest block; 0 to 8 run through the 3 x 3 offsets, so 0 is (-1, -1) and 5 is
    // column +1, row 0.
    for (int k = -1; k < 9; ++k) {
        const int dColumn = k < 0 ? 0 : k % 3 - 1;
        const int dRow = k < 0 ? 0 : k / 3 - 1;
        if (k == 4) {
            continue; // the nearest block itself, tried first
        }
        const GridNode middle{nearest->Column + dColumn, nearest->Row + dRow};
        // A middle node needs a neighbour on every side: with 10 columns 1 to 8 are allowed. The
        // nearest one is at least 1, so an offset of -1 does not wrap below zero.
        if (middle.Column < 1 || middle.Row < 1 || middle.Column + 2 > grid_.Columns ||
            middle.Row + 2 > grid_.Rows) {
            continue;
        }
        const std::optional<EastNorth> solution = SolveOnBlock(middle, shifted);
        if (!solution) {
            continue;
        }
        // Accepted when ToSjtsk05 would choose this same block at the solution, so that converting
        // forward again leads back to the given point. A solution off the grid has no block and
        // does not match.
        if (BiquadraticBlock(grid_, *solution) == middle) {
            return PlanePointOf(*solution);
        }
        // Where the shifts jump between blocks, no block may match its own solution. The nearest
        // block's answer is then the fallback; solutions of neighbours that do not match are
        // dropped.
        if (k < 0) {
            firstSolution = solution;
        }
    }
    if (!firstSolution) {
        return std::nullopt;
    }
    return PlanePointOf(*firstSolution);
}

void RequirePhysicalCorrections(const GeotiffGrid& grid) {
    RequireSamplesWithin(grid, -LargestCorrection, LargestCorrection, "a correction over Czechia");
}

void RequirePhysicalGeoidHeights(const GeotiffGrid& grid) {
    RequireSamplesWithin(grid, LowestGeoidHeight, HighestGeoidHeight,
                         "a quasigeoid height over Czechia");
}

CorrectionGrid LoadCorrectionGrid(const std::filesystem::path& file) {
    // The digest is checked before libtiff sees the bytes, and the string holding them lives until
    // the decoding is done.
    CorrectionGrid table(ReadGeotiffGrid(file, RequireKnownGrid(file, CorrectionGridFile)));
    RequirePhysicalCorrections(table.Grid());
    return table;
}

QuasigeoidGrid::QuasigeoidGrid(GeotiffGrid grid) : grid_(std::move(grid)) {
    const std::optional<std::string> type = grid_.MetadataValue("TYPE", std::nullopt);
    // A missing TYPE is accepted here, unlike in the correction grid; one that is present must
    // match.
    if (grid_.Bands != 1 || (type && *type != "VERTICAL_OFFSET_GEOGRAPHIC_TO_VERTICAL")) {
        throw GridFileError("grid file " + Utf8Name(grid_.File) +
                            ": not a quasigeoid grid (one band of geoid heights expected)");
    }
}

std::optional<long double> QuasigeoidGrid::HeightAt(long double latitudeDegrees,
                                                    long double longitudeDegrees) const {
    // The grid's axes are degrees, longitude as East. The result is empty off the grid or where
    // one of the four nodes holds no data.
    return Bilinear(grid_, 0, {.East = longitudeDegrees, .North = latitudeDegrees});
}

QuasigeoidGrid LoadQuasigeoidGrid(const std::filesystem::path& file) {
    QuasigeoidGrid geoid(ReadGeotiffGrid(file, RequireKnownGrid(file, QuasigeoidFile)));
    RequirePhysicalGeoidHeights(geoid.Grid());
    return geoid;
}

OfficialGrids LoadOfficialGrids(const std::filesystem::path& dataDirectory) {
    // Braces evaluate in order, so when both files are bad the error is about the correction grid.
    return {LoadCorrectionGrid(dataDirectory / CorrectionGridFileName),
            LoadQuasigeoidGrid(dataDirectory / QuasigeoidFileName)};
}

const OfficialGrids& RequireGrids(const OfficialGrids* grids) {
    if (grids == nullptr) {
        throw support::ProgramError("the official route needs the ČÚZK grids");
    }
    // The reference refers to the caller's object, which must outlive its use.
    return *grids;
}

} // namespace geodesy
