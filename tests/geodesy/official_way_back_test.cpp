#include "geodesy/official/official_way_back.h"

#include <gtest/gtest.h>

#include <optional>

namespace geodesy {
namespace {

const OfficialGrids& Grids() {
    static const OfficialGrids grids = LoadOfficialGrids(DIRU_TEST_GRID_DIR);
    return grids;
}

// S-JTSK points whose ETRS89 position is known: on both grids (central Bohemia), off the
// correction grid but on the quasigeoid (Passau), off both (Vienna). Off the correction grid
// the S-JTSK point is the one without its correction, so that the approximate way back comes
// home within its millimetres; with no position wanted there is none.
TEST(OfficialWayBack, GivesTheOfficialPositionOrAsTheCallerChoosesOffTheGrids) {
    const struct {
        const char* Place;
        Etrs89Point Position;
        bool OnGrid;
    } cases[] = {
        {"central Bohemia", {50.0L, 15.0L, 100.0L}, true},
        {"Passau", {48.57L, 13.46L, 300.0L}, false},
        {"Vienna", {48.21L, 16.37L, 200.0L}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Place);
        const GridCorrection correction = c.OnGrid ? GridCorrection::Apply : GridCorrection::Skip;
        const SjtskResult sjtsk = Etrs89ToSjtskHorizontal(Grids(), c.Position, correction);
        ASSERT_EQ(sjtsk.Outcome, OfficialOutcome::Converted);
        const SjtskPoint start{.Plane = sjtsk.Point.Plane, .Height = 0.0L};

        const std::optional<WayBack> exact =
            OfficialWayBack(Grids(), start, OffTheGrids::NoPosition);
        const std::optional<WayBack> approximate =
            OfficialWayBack(Grids(), start, OffTheGrids::Approximate);
        ASSERT_TRUE(approximate.has_value());
        EXPECT_EQ(approximate->OnGrid, c.OnGrid);
        EXPECT_NEAR(approximate->Point.Latitude, c.Position.Latitude, 1e-7L);
        EXPECT_NEAR(approximate->Point.Longitude, c.Position.Longitude, 1e-7L);
        if (!c.OnGrid) {
            EXPECT_FALSE(exact.has_value());
            continue;
        }
        // On the grids both are the official way back, to the last bit.
        const Etrs89Result official = SjtskToEtrs89(Grids(), start);
        ASSERT_EQ(official.Outcome, OfficialOutcome::Converted);
        for (const std::optional<WayBack>& back : {exact, approximate}) {
            ASSERT_TRUE(back.has_value());
            EXPECT_TRUE(back->OnGrid);
            EXPECT_EQ(back->Point.Latitude, official.Point.Latitude);
            EXPECT_EQ(back->Point.Longitude, official.Point.Longitude);
            EXPECT_EQ(back->Point.Height, official.Point.Height);
        }
    }
}

} // namespace
} // namespace geodesy
