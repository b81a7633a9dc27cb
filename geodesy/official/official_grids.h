#pragma once
// The two ČÚZK grids the official route needs, loaded together from a data directory: the
// correction grid between S-JTSK and S-JTSK/05 and the quasigeoid CR-2005.
#include "geodesy/krovak.h"
#include "geodesy/official/geotiff_grid.h"
#include "geodesy/official/grid_interpolation.h"
#include "geodesy/official/known_grid.h"

#include <filesystem>
#include <optional>

namespace geodesy {

// File names in the data directory.
inline constexpr const char* CorrectionGridFileName = "cz_cuzk_table_-y-x_3_v1710.tif";
inline constexpr const char* QuasigeoidFileName = "cz_cuzk_CR-2005.tif";

// The grid files as this program ships them in data/ (sha256sum of each). ČÚZK publishes the
// correction grid as table_-y-x_3_v1710.tif.zip, version 1710; the quasigeoid as CR2005.GTX.zip,
// the model CR-2005, here converted to GeoTIFF.
inline constexpr KnownGrid CorrectionGridFile{
    .FileName = CorrectionGridFileName,
    .Version = "correction grid table_-y-x_3 version 1710",
    .VersionsStem = "cz_cuzk_table_-y-x_3_",
    .Sha256 = "9f7b519e8928ec9663b916c07708d956821d09a0e25b61c742e31995d183148c"};
inline constexpr KnownGrid QuasigeoidFile{
    .FileName = QuasigeoidFileName,
    .Version = "quasigeoid CR-2005",
    .VersionsStem = "cz_cuzk_CR",
    .Sha256 = "2fba4e5bcd3e48f737b3655d5a7c196de1c56e199967f7e12311710646d4f0a1"};

// What the grids' values can be over Czechia. The network distortions that the correction grid
// carries stay below half a metre there (0.41 m at most in version 1710), each of dE and dN;
// the quasigeoid lies 36.8 m to 47.5 m above the ellipsoid over the grid's area. The bounds
// leave room for another version and catch a value no grid of Czechia holds.
inline constexpr long double LargestCorrection = 1.0L;   // metres, dE or dN either way
inline constexpr long double LowestGeoidHeight = 30.0L;  // metres
inline constexpr long double HighestGeoidHeight = 55.0L; // metres

// Each throws GridFileError naming the file, the node and its value unless every node of the
// grid that holds data holds such a value.
void RequirePhysicalCorrections(const GeotiffGrid& grid);
void RequirePhysicalGeoidHeights(const GeotiffGrid& grid);

// The ČÚZK correction grid between S-JTSK and S-JTSK/05 (table v1710). Its nodes lie in the
// east-north form of S-JTSK (E = -Y, N = -X, EPSG:5514) every 2 km; band 0 holds dE (positive
// east), band 1 dN (positive north), in metres, so that at an S-JTSK point
//   E05 = E + dE(E, N),  N05 = N + dN(E, N),
// i.e. Y05 = Y - dE and X05 = X - dN, S-JTSK/05 taken without its 5 000 000 m false origin. The
// file states a constant offset of -5 000 000 m on both bands: that is the false origin of
// S-JTSK/05 in its east-north form (EPSG:5516), which the two cancel.
class CorrectionGrid {
public:
    // Throws GridFileError naming the file unless the grid holds the two bands in the sense
    // above.
    explicit CorrectionGrid(GeotiffGrid grid);

    // Official S-JTSK to S-JTSK/05 (X southward, Y westward, metres), the shift interpolated
    // biquadratically; empty off the grid.
    std::optional<PlanePoint> ToSjtsk05(const PlanePoint& sjtsk) const;

    // S-JTSK/05 to official S-JTSK: E = E05 - dE(E, N), N = N05 - dN(E, N) iterated until the
    // point stands still; empty off the grid. The biquadratic shift jumps (by 2 mm typically, a
    // few centimetres at most) half-way between nodes, where the block of nine nodes changes, so
    // the iteration holds one block at a time: that of the node nearest to the S-JTSK/05 point
    // first, then its neighbours, and takes the first solution whose own nearest node is the
    // block's middle, i.e. a point that ToSjtsk05 maps back exactly. A point in the thin strip
    // that no S-JTSK point maps to gets the solution of the first block.
    std::optional<PlanePoint> FromSjtsk05(const PlanePoint& sjtsk05) const;

    const GeotiffGrid& Grid() const { return grid_; }

private:
    // The shift (dE, dN) at a position of the grid's east-north form.
    std::optional<EastNorth> ShiftAt(const EastNorth& position) const;
    std::optional<EastNorth> SolveOnBlock(const GridNode& middle, const EastNorth& shifted) const;

    GeotiffGrid grid_;
};

// Reads CorrectionGridFile's content from `file`; throws GridFileError naming the file when it
// is missing, damaged or another grid, or holds a correction no grid of Czechia holds.
CorrectionGrid LoadCorrectionGrid(const std::filesystem::path& file);

// The ČÚZK quasigeoid CR-2005: the height N of the quasigeoid above the GRS 80 ellipsoid at an
// ETRS89 latitude and longitude, so that the Baltic height (Bpv, EPSG:8357) is H = h - N. Nodes
// every 1.5' in longitude and 1' in latitude; N is interpolated bilinearly.
class QuasigeoidGrid {
public:
    // Throws GridFileError naming the file unless the grid has one band of geoid heights.
    explicit QuasigeoidGrid(GeotiffGrid grid);

    // N in metres at latitude and longitude (decimal degrees, north and east positive); empty
    // off the grid.
    std::optional<long double> HeightAt(long double latitudeDegrees,
                                        long double longitudeDegrees) const;

    const GeotiffGrid& Grid() const { return grid_; }

private:
    GeotiffGrid grid_;
};

// Reads QuasigeoidFile's content from `file`; throws GridFileError as LoadCorrectionGrid does.
QuasigeoidGrid LoadQuasigeoidGrid(const std::filesystem::path& file);

struct OfficialGrids {
    CorrectionGrid Table;
    QuasigeoidGrid Geoid;
};

// Throws GridFileError naming the file that is missing or damaged.
OfficialGrids LoadOfficialGrids(const std::filesystem::path& dataDirectory);

// The grids `grids` points to. Throws support::ProgramError when it points to none: a caller
// that takes the official route must have loaded them.
const OfficialGrids& RequireGrids(const OfficialGrids* grids);

} // namespace geodesy
