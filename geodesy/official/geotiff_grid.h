#pragma once
// A regular grid of nodes read from a GeoTIFF file: float samples, one or more bands, placed by
// the file's own georeferencing tags (interpolation in it: grid_interpolation.h).
#include "geodesy/official/gdal_metadata.h"
#include "support/program_error.h"

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace geodesy {

// A grid file that is missing, unreadable or not a grid of the expected kind. The message
// names the file.
class GridFileError : public support::ProgramError {
public:
    using support::ProgramError::ProgramError;
};

// Node (column, row) lies at x = FirstX + column * StepX, y = FirstY - row * StepY: x is the
// easting or longitude, y the northing or latitude, rows run from the north.
struct GeotiffGrid {
    std::filesystem::path File;
    std::size_t Columns = 0;
    std::size_t Rows = 0;
    std::size_t Bands = 0;
    long double FirstX = 0.0L;
    long double FirstY = 0.0L;
    long double StepX = 0.0L;
    long double StepY = 0.0L;
    std::optional<long double> NoData; // GDAL_NODATA
    std::vector<GridMetadataItem> Metadata;
    std::vector<float> Samples; // row by row from the north, the bands of a node together

    long double Sample(std::size_t column, std::size_t row, std::size_t band) const {
        return Samples[(row * Columns + column) * Bands + band];
    }
    bool IsNoData(long double value) const {
        return NoData && (std::isnan(*NoData) ? std::isnan(value) : value == *NoData);
    }

    // The node coordinates of a position: fractional column and row.
    long double ColumnOf(long double x) const { return (x - FirstX) / StepX; }
    long double RowOf(long double y) const { return (FirstY - y) / StepY; }

    // The text of a metadata item, for a band or for the file (band empty).
    std::optional<std::string> MetadataValue(std::string_view name,
                                             std::optional<std::size_t> band) const;
};

// The whole content of a grid file. Throws GridFileError naming the file when it is missing or
// cannot be read.
std::string ReadGridFile(const std::filesystem::path& file);

// A stripped GeoTIFF of 32-bit float samples from the bytes of `file`, read before (and checked,
// for the grids the program ships), so that the bytes checked are the bytes read. Throws
// GridFileError naming the file when they are damaged or lack ModelPixelScaleTag or
// ModelTiepointTag.
GeotiffGrid ReadGeotiffGrid(const std::filesystem::path& file, std::string_view bytes);

// ReadGeotiffGrid of ReadGridFile.
GeotiffGrid LoadGeotiffGrid(const std::filesystem::path& file);

} // namespace geodesy
