#include "geodesy/official/geotiff_grid.h"
#include "geodesy/official/grid_interpolation.h"

#include "geodesy/official/official_grids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace geodesy {
namespace {

const std::filesystem::path GridDirectory = DIRU_TEST_GRID_DIR;

// Node spacing and origin as the files' own ModelPixelScaleTag and ModelTiepointTag give them
// (PixelIsPoint: the tiepoint is the first node).
TEST(GeotiffGrid, PlacesTheNodesByTheFilesTags) {
    const GeotiffGrid table = LoadGeotiffGrid(GridDirectory / CorrectionGridFileName);
    EXPECT_EQ(table.Columns, 241u);
    EXPECT_EQ(table.Rows, 152u);
    EXPECT_EQ(table.Bands, 2u);
    EXPECT_EQ(table.FirstX, -908000.0L);
    EXPECT_EQ(table.FirstY, -930000.0L);
    EXPECT_EQ(table.StepX, 2000.0L);
    EXPECT_EQ(table.StepY, 2000.0L);
    ASSERT_TRUE(table.NoData.has_value());
    EXPECT_EQ(*table.NoData, -9999.0L);
    EXPECT_EQ(table.MetadataValue("positive_value", 0), "east");
    EXPECT_EQ(table.MetadataValue("constant_offset", 1), "-5000000");
    EXPECT_EQ(table.MetadataValue("TYPE", std::nullopt), "HORIZONTAL_OFFSET");

    const GeotiffGrid geoid = LoadGeotiffGrid(GridDirectory / QuasigeoidFileName);
    EXPECT_EQ(geoid.Columns, 306u);
    EXPECT_EQ(geoid.Rows, 175u);
    EXPECT_EQ(geoid.Bands, 1u);
    EXPECT_NEAR(geoid.FirstX, 11.7L, 1e-12L);
    EXPECT_NEAR(geoid.FirstY, 51.2L, 1e-9L);
    EXPECT_NEAR(geoid.StepX, 0.025L, 1e-12L);
    EXPECT_NEAR(geoid.StepY, 1.0L / 60.0L, 1e-11L);
    EXPECT_FALSE(geoid.NoData.has_value());
}

// A 4 x 3 grid of float samples whose RowsPerStrip tag says 0: no strip holds a row. The
// strip layout is refused, naming the file, instead of being divided by zero. (Debian's libtiff
// already refuses the tag when it opens the file; the check stands for one that does not.)
TEST(GeotiffGrid, AStripLayoutOfNoRowsIsRefused) {
    const std::filesystem::path file =
        std::filesystem::path(DIRU_GEODESY_TEST_DATA_DIR) / "zero-rows-per-strip.tif";
    try {
        LoadGeotiffGrid(file);
        ADD_FAILURE() << "loaded";
    } catch (const GridFileError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

// A 6 x 5 grid of one band, nodes 10 apart from (100, 500), filled from a function of x, y.
GeotiffGrid SmallGrid(const std::function<long double(long double, long double)>& f) {
    GeotiffGrid grid;
    grid.Columns = 6;
    grid.Rows = 5;
    grid.Bands = 1;
    grid.FirstX = 100.0L;
    grid.FirstY = 500.0L;
    grid.StepX = 10.0L;
    grid.StepY = 10.0L;
    grid.NoData = -9999.0L;
    for (std::size_t row = 0; row < grid.Rows; ++row) {
        for (std::size_t column = 0; column < grid.Columns; ++column) {
            grid.Samples.push_back(
                static_cast<float>(f(100.0L + 10.0L * column, 500.0L - 10.0L * row)));
        }
    }
    return grid;
}

// Small integers keep the float samples exact.
long double Quadratic(long double x, long double y) {
    const long double u = (x - 100.0L) / 10.0L;
    const long double v = (500.0L - y) / 10.0L;
    return 3.0L + 2.0L * u - v + u * u - 2.0L * u * v + 0.5L * v * v + u * u * v * v;
}

long double Bilinear(long double x, long double y) {
    const long double u = (x - 100.0L) / 10.0L;
    const long double v = (500.0L - y) / 10.0L;
    return 1.0L + u - 2.0L * v + 3.0L * u * v;
}

TEST(GridInterpolation, BiquadraticReproducesABiquadraticFunction) {
    const GeotiffGrid grid = SmallGrid(Quadratic);
    for (const auto& [x, y] : {std::pair{100.0L, 500.0L},
                               {113.7L, 487.2L},
                               {149.9L, 460.0L},
                               {124.99L, 475.01L},
                               {150.0L, 460.0L}}) {
        const std::optional<long double> value = Biquadratic(grid, 0, {.East = x, .North = y});
        ASSERT_TRUE(value.has_value());
        EXPECT_NEAR(*value, Quadratic(x, y), 1e-15L);
    }
}

TEST(GridInterpolation, BilinearReproducesABilinearFunction) {
    const GeotiffGrid grid = SmallGrid(Bilinear);
    for (const auto& [x, y] : {std::pair{100.0L, 500.0L}, {113.7L, 487.2L}, {150.0L, 460.0L}}) {
        const std::optional<long double> value =
            geodesy::Bilinear(grid, 0, {.East = x, .North = y});
        ASSERT_TRUE(value.has_value());
        EXPECT_NEAR(*value, Bilinear(x, y), 1e-15L);
    }
}

// The block is the nine nodes around the nearest node: a spike two columns away from it is not
// used, one column away is.
TEST(GridInterpolation, BiquadraticUsesTheBlockOfTheNearestNode) {
    GeotiffGrid grid = SmallGrid([](long double, long double) { return 0.0L; });
    grid.Samples[2 * grid.Columns + 4] = 100.0f;                               // column 4, row 2
    EXPECT_EQ(*Biquadratic(grid, 0, {.East = 124.9L, .North = 480.0L}), 0.0L); // nearest column 2
    EXPECT_NE(*Biquadratic(grid, 0, {.East = 125.1L, .North = 480.0L}), 0.0L); // nearest column 3
    EXPECT_EQ(BiquadraticBlock(grid, {.East = 125.0L, .North = 480.0L}),
              (GridNode{3, 2})); // half-way rounds up
}

TEST(GridInterpolation, NoDataInTheNodesUsedOrOffTheNodesGivesNothing) {
    GeotiffGrid grid = SmallGrid(Bilinear);
    grid.Samples[1 * grid.Columns + 1] = -9999.0f; // column 1, row 1
    // The point's own cell (columns 2-3, rows 1-2) holds data, its block does not.
    EXPECT_FALSE(Biquadratic(grid, 0, {.East = 124.0L, .North = 486.0L}).has_value());
    EXPECT_TRUE(geodesy::Bilinear(grid, 0, {.East = 124.0L, .North = 486.0L}).has_value());
    EXPECT_FALSE(geodesy::Bilinear(grid, 0, {.East = 112.0L, .North = 488.0L}).has_value());
    EXPECT_TRUE(Biquadratic(grid, 0, {.East = 136.0L, .North = 476.0L}).has_value());
    // Beyond the outer nodes, by a little.
    EXPECT_FALSE(Biquadratic(grid, 0, {.East = 99.99L, .North = 480.0L}).has_value());
    EXPECT_FALSE(geodesy::Bilinear(grid, 0, {.East = 120.0L, .North = 459.99L}).has_value());
}

} // namespace
} // namespace geodesy
