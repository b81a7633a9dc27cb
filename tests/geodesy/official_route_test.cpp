#include "geodesy/official/official_route.h"

#include "elementary/trigonometric.h"
#include "geodesy/geocentric.h"
#include "geodesy/official/datum_shift.h"
#include "geodesy/official/krovak_epsg.h"
#include "geodesy/official/modified_krovak.h"
#include "rounded.h"
#include "tests/golden_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <utility>

namespace geodesy {
namespace {

using testing::Rounded;

const OfficialGrids& Grids() {
    static const OfficialGrids grids = LoadOfficialGrids(DIRU_TEST_GRID_DIR);
    return grids;
}

// ČÚZK's golden points. The heights agree to the millimetre. Two of the points lie within metres
// of a line where the nearest node of the correction grid, and with it the 3 x 3 block of the
// biquadratic interpolation, changes (column 102.494 and row 36.498): there this route gives up
// to 1.03 mm from the figures, at the third point 0.24 mm. The way back takes each to where it
// started within a tenth of a millimetre.
TEST(OfficialRoute, GoldenPoints) {
    for (const golden::OfficialPoint& p : golden::OfficialPoints) {
        SCOPED_TRACE(p.Bpv);
        const SjtskResult r = Etrs89ToSjtsk(Grids(), {p.Latitude, p.Longitude, p.Height});
        ASSERT_EQ(r.Outcome, OfficialOutcome::Converted);
        EXPECT_NEAR(r.Point.Plane.Y, p.Y, golden::OfficialPlaneTolerance);
        EXPECT_NEAR(r.Point.Plane.X, p.X, golden::OfficialPlaneTolerance);
        EXPECT_EQ(Rounded(r.Point.Height, 3), p.Bpv);
        const Etrs89Result back = SjtskToEtrs89(Grids(), r.Point);
        ASSERT_EQ(back.Outcome, OfficialOutcome::Converted);
        EXPECT_NEAR(back.Point.Latitude, p.Latitude, 1e-9L);   // about 0.1 mm
        EXPECT_NEAR(back.Point.Longitude, p.Longitude, 1e-9L); // about 0.07 mm
        EXPECT_NEAR(back.Point.Height, p.Height, 0.0001L);
    }
}

// Quasigeoid heights N of CR-2005 at three of its nodes (ČÚZK grid values).
TEST(OfficialRoute, QuasigeoidHeightsAtNodes) {
    const struct {
        long double Latitude;
        long double Longitude;
        const char* N;
    } nodes[] = {{50.0L, 14.0L, "45.632"}, {50.0L, 15.0L, "44.438"}, {50.5L, 15.0L, "43.746"}};
    for (const auto& node : nodes) {
        const std::optional<long double> n = Grids().Geoid.HeightAt(node.Latitude, node.Longitude);
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(Rounded(*n, 3), node.N);
    }
}

TEST(OfficialRoute, PointsOffTheGridsAreReportedNotConverted) {
    const struct {
        const char* Place;
        Etrs89Point Point;
        OfficialOutcome Corrected;
        OfficialOutcome Uncorrected;
    } cases[] = {
        // Inside the correction grid's rectangle on nodes without data.
        {"Passau",
         {48.57L, 13.46L, 300.0L},
         OfficialOutcome::OutsideCorrectionGrid,
         OfficialOutcome::Converted},
        // West of the correction grid's rectangle.
        {"Regensburg",
         {49.015L, 12.10L, 340.0L},
         OfficialOutcome::OutsideCorrectionGrid,
         OfficialOutcome::Converted},
        // South of the quasigeoid's rectangle too.
        {"Vienna",
         {48.21L, 16.37L, 200.0L},
         OfficialOutcome::OutsideCorrectionGrid,
         OfficialOutcome::OutsideQuasigeoid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Place);
        EXPECT_EQ(Etrs89ToSjtsk(Grids(), c.Point).Outcome, c.Corrected);
        const SjtskResult uncorrected = Etrs89ToSjtsk(Grids(), c.Point, GridCorrection::Skip);
        EXPECT_EQ(uncorrected.Outcome, c.Uncorrected);
        if (uncorrected.Outcome == OfficialOutcome::Converted) {
            EXPECT_EQ(SjtskToEtrs89(Grids(), uncorrected.Point).Outcome,
                      OfficialOutcome::OutsideCorrectionGrid);
        }
    }
}

// Skipping the grid leaves the S-JTSK/05 coordinates: they differ from the official ones by
// the grid's shift, a few centimetres here.
TEST(OfficialRoute, SkippingTheGridLeavesItsShift) {
    const Etrs89Point point{50.0L, 15.0L, 100.0L};
    const SjtskResult corrected = Etrs89ToSjtsk(Grids(), point);
    const SjtskResult uncorrected = Etrs89ToSjtsk(Grids(), point, GridCorrection::Skip);
    ASSERT_EQ(uncorrected.Outcome, OfficialOutcome::Converted);
    const std::optional<PlanePoint> shifted = Grids().Table.ToSjtsk05(corrected.Point.Plane);
    ASSERT_TRUE(shifted.has_value());
    EXPECT_NEAR(shifted->X, uncorrected.Point.Plane.X, 1e-9L);
    EXPECT_NEAR(shifted->Y, uncorrected.Point.Plane.Y, 1e-9L);
    EXPECT_GT(fabsl(corrected.Point.Plane.X - uncorrected.Point.Plane.X), 0.01L);
    EXPECT_EQ(corrected.Point.Height, uncorrected.Point.Height);
}

// Without the quasigeoid the route gives the same Y and X to the last bit, and gives them also
// where the quasigeoid holds no values (Vienna); the correction grid is still needed unless
// skipped.
TEST(OfficialRoute, HorizontalRouteGivesThePlaneAlsoOffTheQuasigeoid) {
    for (const Etrs89Point& point :
         {Etrs89Point{50.0L, 15.0L, 100.0L}, Etrs89Point{49.2L, 16.6L, 250.0L},
          Etrs89Point{50.77L, 15.06L, 900.0L}}) {
        const SjtskResult full = Etrs89ToSjtsk(Grids(), point);
        const SjtskResult horizontal = Etrs89ToSjtskHorizontal(Grids(), point);
        ASSERT_EQ(full.Outcome, OfficialOutcome::Converted);
        ASSERT_EQ(horizontal.Outcome, OfficialOutcome::Converted);
        EXPECT_EQ(horizontal.Point.Plane.X, full.Point.Plane.X);
        EXPECT_EQ(horizontal.Point.Plane.Y, full.Point.Plane.Y);
    }
    const Etrs89Point vienna{48.21L, 16.37L, 200.0L};
    EXPECT_EQ(Etrs89ToSjtskHorizontal(Grids(), vienna).Outcome,
              OfficialOutcome::OutsideCorrectionGrid);
    const SjtskResult skipped = Etrs89ToSjtskHorizontal(Grids(), vienna, GridCorrection::Skip);
    ASSERT_EQ(skipped.Outcome, OfficialOutcome::Converted);
    // Back without the grid and the quasigeoid (the Bessel height 0 m instead of some 150 m):
    // within a few millimetres.
    const Etrs89Result back =
        SjtskToEtrs89Horizontal(Grids(), skipped.Point.Plane, GridCorrection::Skip);
    ASSERT_EQ(back.Outcome, OfficialOutcome::Converted);
    EXPECT_NEAR(back.Point.Latitude, vienna.Latitude, 1e-7L);
    EXPECT_NEAR(back.Point.Longitude, vienna.Longitude, 1e-7L);
}

// A quasigeoid over a patch of some 20 cm around a point's ETRS89 position, its nodes 1e-8
// degrees (about a millimetre) apart, holding `height` at each node.
OfficialGrids GridsWithQuasigeoid(const Etrs89Point& centre,
                                  const std::function<float(std::size_t, std::size_t)>& height) {
    constexpr long double step = 1e-8L; // degrees
    GeotiffGrid patch;
    patch.Columns = 201;
    patch.Rows = 201;
    patch.Bands = 1;
    patch.StepX = step;
    patch.StepY = step;
    patch.FirstX = centre.Longitude - 100.0L * step;
    patch.FirstY = centre.Latitude + 100.0L * step;
    for (std::size_t row = 0; row < patch.Rows; ++row) {
        for (std::size_t column = 0; column < patch.Columns; ++column) {
            patch.Samples.push_back(height(column, row));
        }
    }
    return {LoadCorrectionGrid(std::filesystem::path(DIRU_TEST_GRID_DIR) / CorrectionGridFileName),
            QuasigeoidGrid(std::move(patch))};
}

// The way back finds the ellipsoidal height by iteration. Over a quasigeoid that jumps by
// 100 m from one node to the next, each step moves the position (by the rotations of
// EPSG:5226) onto a quite different N, and the height never settles: that is reported, not a
// position after the last step. Over a smooth one on the same patch the point converts.
TEST(OfficialRoute, AHeightThatCannotSettleIsNotConverged) {
    const SjtskPoint point{{.X = 1058147.294L, .Y = 703011.900L}, 55.562L};
    const Etrs89Result there = SjtskToEtrs89(Grids(), point);
    ASSERT_EQ(there.Outcome, OfficialOutcome::Converted);
    const OfficialGrids checkerboard =
        GridsWithQuasigeoid(there.Point, [](std::size_t column, std::size_t row) {
            return (column + row) % 2 == 0 ? 0.0f : 100.0f;
        });
    EXPECT_EQ(SjtskToEtrs89(checkerboard, point).Outcome, OfficialOutcome::NotConverged);
    const OfficialGrids smooth =
        GridsWithQuasigeoid(there.Point, [](std::size_t, std::size_t) { return 45.0f; });
    EXPECT_EQ(SjtskToEtrs89(smooth, point).Outcome, OfficialOutcome::Converted);
}

// The route step by step, each step taking its sines and cosines afresh: what the route must
// give bit for bit where it hands a latitude's sine and cosine from one step to the next.
namespace plain {

constexpr long double FerroOffset = EpsgFerroOffsetDegrees * RadiansPerDegree;

SjtskResult Forward(const OfficialGrids& grids, const Etrs89Point& point,
                    GridCorrection correction) {
    const Geodetic bessel = ToGeodeticPlain(
        EpsgBessel1841, Etrs89ToSjtsk05(ToGeocentric(EpsgGrs80, {point.Latitude * RadiansPerDegree,
                                                                 point.Longitude * RadiansPerDegree,
                                                                 point.Height})));
    const PlanePoint sjtsk05 = ModifiedKrovakFromKrovak(
        KrovakForward(EpsgKrovak(), bessel.Latitude, bessel.Longitude + FerroOffset));
    const std::optional<PlanePoint> sjtsk =
        correction == GridCorrection::Apply ? grids.Table.FromSjtsk05(sjtsk05) : sjtsk05;
    if (!sjtsk) {
        return {OfficialOutcome::OutsideCorrectionGrid, {}};
    }
    const std::optional<long double> geoid = grids.Geoid.HeightAt(point.Latitude, point.Longitude);
    if (!geoid) {
        return {OfficialOutcome::OutsideQuasigeoid, {}};
    }
    return {OfficialOutcome::Converted, {*sjtsk, point.Height - *geoid}};
}

// Without iterateHeight, the horizontal way back: the Bessel height taken as 0 m.
Etrs89Result Back(const OfficialGrids& grids, const SjtskPoint& point, GridCorrection correction,
                  bool iterateHeight) {
    const std::optional<PlanePoint> sjtsk05 =
        correction == GridCorrection::Apply ? grids.Table.ToSjtsk05(point.Plane) : point.Plane;
    if (!sjtsk05) {
        return {OfficialOutcome::OutsideCorrectionGrid, {}};
    }
    const KrovakGeographic bessel = KrovakInverse(EpsgKrovak(), KrovakFromModifiedKrovak(*sjtsk05));
    const GeocentricPlace place =
        PlaceOf(EpsgBessel1841, bessel.Latitude, bessel.LongitudeFerro - FerroOffset);
    const auto etrs89At = [&place](long double height) {
        return ToGeodeticPlain(EpsgGrs80, Sjtsk05ToEtrs89(AtHeight(place, height)));
    };
    const auto inDegrees = [](const Geodetic& etrs89) {
        return Etrs89Point{etrs89.Latitude / RadiansPerDegree, etrs89.Longitude / RadiansPerDegree,
                           etrs89.Height};
    };
    if (!iterateHeight) {
        return {OfficialOutcome::Converted, inDegrees(etrs89At(0.0L))};
    }
    long double besselHeight = point.Height;
    for (int step = 0; step < 20; ++step) {
        const Geodetic etrs89 = etrs89At(besselHeight);
        const std::optional<long double> geoid = grids.Geoid.HeightAt(
            etrs89.Latitude / RadiansPerDegree, etrs89.Longitude / RadiansPerDegree);
        if (!geoid) {
            return {OfficialOutcome::OutsideQuasigeoid, {}};
        }
        const long double miss = point.Height + *geoid - etrs89.Height;
        if (fabsl(miss) <= 1e-10L) {
            return {OfficialOutcome::Converted, inDegrees(etrs89)};
        }
        besselHeight += miss;
    }
    return {OfficialOutcome::NotConverged, {}};
}

} // namespace plain

bool SameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// The same outcome and, where converted, the same bits.
bool SameResult(const Etrs89Result& a, const Etrs89Result& b) {
    return a.Outcome == b.Outcome && (a.Outcome != OfficialOutcome::Converted ||
                                      (SameBits(a.Point.Latitude, b.Point.Latitude) &&
                                       SameBits(a.Point.Longitude, b.Point.Longitude) &&
                                       SameBits(a.Point.Height, b.Point.Height)));
}

bool SameResult(const SjtskResult& a, const SjtskResult& b) {
    return a.Outcome == b.Outcome && (a.Outcome != OfficialOutcome::Converted ||
                                      (SameBits(a.Point.Plane.X, b.Point.Plane.X) &&
                                       SameBits(a.Point.Plane.Y, b.Point.Plane.Y) &&
                                       SameBits(a.Point.Height, b.Point.Height)));
}

// Random points over Czechia and well beyond it (off the correction grid and off the
// quasigeoid), with and without the grid, both ways and the horizontal way back; then a
// quasigeoid on which the height cannot settle (NotConverged) and a smooth one.
TEST(OfficialRoute, IsThePlainRouteBitForBit) {
    std::mt19937_64 random(29);
    const auto between = [&random](long double low, long double high) {
        return low + (high - low) * static_cast<long double>(random()) * 0x1p-64L;
    };
    int converted = 0;
    for (int k = 0; k < 6000; ++k) {
        const GridCorrection correction = k % 4 == 3 ? GridCorrection::Skip : GridCorrection::Apply;
        const SjtskPoint sjtsk{
            {.X = between(880000.0L, 1300000.0L), .Y = between(380000.0L, 960000.0L)},
            between(-300.0L, 2000.0L)};
        const Etrs89Result back = SjtskToEtrs89(Grids(), sjtsk, correction);
        ASSERT_TRUE(SameResult(back, plain::Back(Grids(), sjtsk, correction, true)))
            << sjtsk.Plane.X << " " << sjtsk.Plane.Y << " " << sjtsk.Height;
        ASSERT_TRUE(SameResult(SjtskToEtrs89Horizontal(Grids(), sjtsk.Plane, correction),
                               plain::Back(Grids(), sjtsk, correction, false)))
            << sjtsk.Plane.X << " " << sjtsk.Plane.Y;
        converted += back.Outcome == OfficialOutcome::Converted ? 1 : 0;

        const Etrs89Point etrs89{between(47.5L, 52.0L), between(11.0L, 20.0L),
                                 between(-300.0L, 2000.0L)};
        ASSERT_TRUE(SameResult(Etrs89ToSjtsk(Grids(), etrs89, correction),
                               plain::Forward(Grids(), etrs89, correction)))
            << etrs89.Latitude << " " << etrs89.Longitude << " " << etrs89.Height;
    }
    EXPECT_GT(converted, 2000);

    const SjtskPoint point{{.X = 1058147.294L, .Y = 703011.900L}, 55.562L};
    const Etrs89Result there = SjtskToEtrs89(Grids(), point);
    const OfficialGrids checkerboard =
        GridsWithQuasigeoid(there.Point, [](std::size_t column, std::size_t row) {
            return (column + row) % 2 == 0 ? 0.0f : 100.0f;
        });
    const OfficialGrids smooth =
        GridsWithQuasigeoid(there.Point, [](std::size_t, std::size_t) { return 45.0f; });
    for (const OfficialGrids* grids : {&checkerboard, &smooth}) {
        EXPECT_TRUE(SameResult(SjtskToEtrs89(*grids, point),
                               plain::Back(*grids, point, GridCorrection::Apply, true)));
    }
}

// Metres on the ground per degree, enough to judge a tenth of a millimetre.
constexpr long double MetresPerDegreeLatitude = 111000.0L;
long double MetresPerDegreeLongitude(long double latitudeDegrees) {
    return MetresPerDegreeLatitude * elementary::Cos(latitudeDegrees * 0.017453292519943295769L);
}

constexpr long double RoundTripTolerance = 0.0001L; // metres

TEST(OfficialRoute, Etrs89RoundTripsOverTheAreaWithinATenthOfAMillimetre) {
    for (const GridCorrection correction : {GridCorrection::Apply, GridCorrection::Skip}) {
        int converted = 0;
        for (long double latitude = 48.52L; latitude < 51.1L; latitude += 0.05L) {
            for (long double longitude = 12.03L; longitude < 18.9L; longitude += 0.05L) {
                const Etrs89Point start{latitude, longitude, 350.0L};
                const SjtskResult there = Etrs89ToSjtsk(Grids(), start, correction);
                if (there.Outcome != OfficialOutcome::Converted) {
                    continue;
                }
                const Etrs89Result back = SjtskToEtrs89(Grids(), there.Point, correction);
                ASSERT_EQ(back.Outcome, OfficialOutcome::Converted);
                SCOPED_TRACE(::testing::Message() << latitude << " " << longitude);
                EXPECT_LE(fabsl(back.Point.Latitude - latitude) * MetresPerDegreeLatitude,
                          RoundTripTolerance);
                EXPECT_LE(fabsl(back.Point.Longitude - longitude) *
                              MetresPerDegreeLongitude(latitude),
                          RoundTripTolerance);
                EXPECT_LE(fabsl(back.Point.Height - start.Height), RoundTripTolerance);
                ++converted;
            }
        }
        EXPECT_GT(converted, 3000);
    }
}

TEST(OfficialRoute, SjtskRoundTripsOverTheGridWithinATenthOfAMillimetre) {
    for (const GridCorrection correction : {GridCorrection::Apply, GridCorrection::Skip}) {
        int converted = 0;
        // Every other node of the correction grid, moved off the node by a fraction of a cell.
        for (long double x = 930317.3L; x < 1232000.0L; x += 4000.0L) {
            for (long double y = 428731.9L; y < 908000.0L; y += 4000.0L) {
                const SjtskPoint start{{.X = x, .Y = y}, 400.0L};
                const Etrs89Result there = SjtskToEtrs89(Grids(), start, correction);
                if (there.Outcome != OfficialOutcome::Converted) {
                    continue;
                }
                const SjtskResult back = Etrs89ToSjtsk(Grids(), there.Point, correction);
                ASSERT_EQ(back.Outcome, OfficialOutcome::Converted);
                SCOPED_TRACE(::testing::Message() << x << " " << y);
                EXPECT_LE(fabsl(back.Point.Plane.X - x), RoundTripTolerance);
                EXPECT_LE(fabsl(back.Point.Plane.Y - y), RoundTripTolerance);
                EXPECT_LE(fabsl(back.Point.Height - start.Height), RoundTripTolerance);
                ++converted;
            }
        }
        EXPECT_GT(converted, 3000);
    }
}

} // namespace
} // namespace geodesy
