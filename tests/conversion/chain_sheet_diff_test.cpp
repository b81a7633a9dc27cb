// The indexed sheet search equals the exhaustive one on points as the compute action makes them:
// random points of the accepted area through the coordinate chain of each input system.
#include "conversion/chain.h"
#include "lookup.h"
#include "mapsheets/sheet_locator.h"
#include "reference_sheet_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

TEST(ChainSheetDifferential, PointsFromEveryInputSystem) {
    constexpr int PointsPerSystem = 400;
    std::mt19937_64 random(17);
    std::uniform_real_distribution<long double> longitude(12.0L, 19.0L);
    std::uniform_real_distribution<long double> latitude(48.5L, 51.2L);
    std::uniform_real_distribution<long double> height(-100.0L, 1600.0L);
    // One reference locator for the whole run, so that what it carries over is compared too.
    mapsheets::reference::ReferenceSheetLocator reference;
    int compared = 0;
    for (const trmap::InputSystem system :
         {trmap::InputSystem::Wgs84, trmap::InputSystem::Sjtsk, trmap::InputSystem::S42}) {
        for (int k = 0; k < PointsPerSystem; ++k) {
            // Drawn in this order: the run's points stay those of its seed.
            const long double lon = longitude(random);
            const long double lat = latitude(random);
            const trmap::CheckedInput input{
                .Latitude = lat, .Longitude = lon, .Height = height(random)};
            const geodesy::PlanePoint plane = trmap::RunCoordinateChain(input, system).Plane;
            mapsheets::SheetResults want;
            reference.FindMapSheets(want, plane);
            const std::string difference =
                mapsheets::testing::FirstDifference(want, mapsheets::testing::Lookup(plane));
            ASSERT_EQ(difference, "") << "X " << plane.X << " Y " << plane.Y;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 3 * PointsPerSystem);
}

} // namespace
