#include "geodesy/official/official_way_back.h"

#include "geodesy/angles.h"
#include "geodesy/geocentric.h"
#include "geodesy/official/datum_shift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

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

// The near way back beside the exact one on seeded random S-JTSK points over Czechia and a
// little beyond, with Bpv heights from -100 m to 2 000 m and 0 m (where the input gives none):
// where it gives a position, SjtskToEtrs89 converts the point, at most a twentieth of
// NearWayBackDegrees away (the bound holds a margin of twenty on top); where the exact way
// back finds no position, the near one gives none either.
TEST(SjtskToEtrs89Near, StaysWellWithinItsBoundOfTheExactWayBack) {
    std::mt19937_64 random(7);
    const auto unit = [&random] { return static_cast<long double>(random()) * 0x1p-64L; };
    int near = 0;
    int exactOnly = 0;
    long double largest = 0.0L;
    for (int i = 0; i < 20000; ++i) {
        const SjtskPoint point{
            .Plane = {.X = 920000.0L + 320000.0L * unit(), .Y = 420000.0L + 500000.0L * unit()},
            .Height = i % 4 == 0 ? 0.0L : -100.0L + 2100.0L * unit()};
        const Etrs89Result exact = SjtskToEtrs89(Grids(), point);
        const std::optional<Etrs89Position> fast = SjtskToEtrs89Near(Grids(), point);
        if (!fast) {
            exactOnly += exact.Outcome == OfficialOutcome::Converted ? 1 : 0;
            continue;
        }
        ++near;
        ASSERT_EQ(exact.Outcome, OfficialOutcome::Converted) << i;
        largest = std::max({largest, fabsl(fast->Latitude - exact.Point.Latitude),
                            fabsl(fast->Longitude - exact.Point.Longitude)});
    }
    EXPECT_GT(near, 8000);
    EXPECT_LT(exactOnly, near / 100);
    EXPECT_LE(largest, NearWayBackDegrees / 20.0L);
}

// Points the near way back must leave to the exact one: off the correction grid, a Bpv beyond
// 10 km, and NaN.
TEST(SjtskToEtrs89Near, LeavesToTheExactWayBackWhatItCannotVouchFor) {
    const PlanePoint onGrid{.X = 1050000.0L, .Y = 700000.0L};
    ASSERT_TRUE(SjtskToEtrs89Near(Grids(), {.Plane = onGrid, .Height = 300.0L}).has_value());
    const struct {
        const char* What;
        SjtskPoint Point;
    } cases[] = {
        {"off the correction grid", {.Plane = {.X = 1300000.0L, .Y = 300000.0L}, .Height = 0.0L}},
        {"Bpv above 10 km", {.Plane = onGrid, .Height = 10001.0L}},
        {"Bpv below -10 km", {.Plane = onGrid, .Height = -10001.0L}},
        {"NaN height", {.Plane = onGrid, .Height = NAN}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(SjtskToEtrs89Near(Grids(), c.Point).has_value()) << c.What;
    }
}

// ToGeodeticNear beside ToGeodetic on GRS 80 at random places over Czechia and heights from
// -500 m to 10 km: the latitude within 1e-15 rad (1e-17 from a close latitude), the height
// within a nanometre, the longitude to the bit.
TEST(ToGeodeticNear, StaysWithinItsBoundOfToGeodetic) {
    std::mt19937_64 random(11);
    const auto unit = [&random] { return static_cast<long double>(random()) * 0x1p-64L; };
    for (int i = 0; i < 2000; ++i) {
        const Geodetic place{(48.0L + 4.0L * unit()) * RadiansPerDegree,
                             (11.0L + 9.0L * unit()) * RadiansPerDegree,
                             -500.0L + 10500.0L * unit()};
        const Geocentric point = ToGeocentric(EpsgGrs80, place);
        const Geodetic exact = ToGeodetic(EpsgGrs80, point);
        const Geodetic near = ToGeodeticNear(EpsgGrs80, point);
        ASSERT_LE(fabsl(near.Latitude - exact.Latitude), 1e-15L) << i;
        ASSERT_LE(fabsl(near.Height - exact.Height), 1e-9L) << i;
        ASSERT_EQ(near.Longitude, exact.Longitude) << i;
        // From a latitude 1e-9 rad off either way, one step.
        for (const long double off : {-1e-9L, 1e-9L}) {
            const Geodetic from = ToGeodeticNear(EpsgGrs80, point, exact.Latitude + off);
            ASSERT_LE(fabsl(from.Latitude - exact.Latitude), 1e-17L) << i;
            ASSERT_LE(fabsl(from.Height - exact.Height), 1e-9L) << i;
            ASSERT_EQ(from.Longitude, exact.Longitude) << i;
        }
    }
}

} // namespace
} // namespace geodesy
