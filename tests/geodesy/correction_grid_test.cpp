#include "geodesy/correction_grid.h"

#include "geodesy/official_grids.h"

#include <gtest/gtest.h>

#include <cmath>

namespace geodesy {
namespace {

const CorrectionGrid& Table() {
    static const CorrectionGrid table =
        LoadCorrectionGrid(std::filesystem::path(DIRU_TEST_GRID_DIR) / CorrectionGridFileName);
    return table;
}

// At a node the shift is the node's samples: band 0 east (Y05 = Y - dE), band 1 north
// (X05 = X - dN).
TEST(CorrectionGrid, AtANodeTheShiftIsTheNodesSamples) {
    const GeotiffGrid& grid = Table().Grid();
    const std::size_t column = 100;
    const std::size_t row = 60;
    const PlanePoint node{930000.0L + 2000.0L * row, 908000.0L - 2000.0L * column};
    const std::optional<PlanePoint> shifted = Table().ToSjtsk05(node);
    ASSERT_TRUE(shifted.has_value());
    EXPECT_EQ(shifted->Y, node.Y - grid.Sample(column, row, 0));
    EXPECT_EQ(shifted->X, node.X - grid.Sample(column, row, 1));
}

// Every 1 km, so that half of the points lie on the lines half-way between nodes where the
// biquadratic shift jumps. There the S-JTSK/05 point may have two S-JTSK points; the inverse
// gives one of them, one that the forward maps back.
TEST(CorrectionGrid, TheInverseGivesAPointTheForwardMapsBack) {
    int onGrid = 0;
    int returned = 0;
    for (long double x = 1000000.0L; x <= 1100000.0L; x += 1000.0L) {
        for (long double y = 600000.0L; y <= 700000.0L; y += 1000.0L) {
            const std::optional<PlanePoint> sjtsk05 = Table().ToSjtsk05({x, y});
            if (!sjtsk05) {
                continue;
            }
            ++onGrid;
            const std::optional<PlanePoint> sjtsk = Table().FromSjtsk05(*sjtsk05);
            ASSERT_TRUE(sjtsk.has_value());
            const std::optional<PlanePoint> again = Table().ToSjtsk05(*sjtsk);
            ASSERT_TRUE(again.has_value());
            EXPECT_NEAR(again->X, sjtsk05->X, 1e-9L);
            EXPECT_NEAR(again->Y, sjtsk05->Y, 1e-9L);
            returned += fabsl(sjtsk->X - x) < 1e-9L && fabsl(sjtsk->Y - y) < 1e-9L;
        }
    }
    EXPECT_EQ(onGrid, 101 * 101);
    // Points off the half-way lines come back to themselves.
    EXPECT_GT(returned, onGrid / 4);
}

} // namespace
} // namespace geodesy
