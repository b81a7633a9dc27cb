// How far the classic route (WGS84 through the 7-parameter datum shift and the rounded Křovák)
// lies from ČÚZK's official S-JTSK (ETRS89 through EPSG:5226, the Křovák of EPSG and the
// correction grid), taking WGS84 for ETRS89: the largest distance between the two S-JTSK points
// of one position over the accepted area, 12 to 19 degrees east and 48.5 to 51.2 north, on a grid
// of STEP degrees (0.01 by default) at ellipsoidal height 0 m. Positions off the correction grid
// are counted, not measured. Not a test: the figure the window's accuracy line quotes.
//
//   classic_route_distance [STEP]
#include "conversion/chain.h"
#include "conversion/input.h"
#include "geodesy/official/official_grids.h"
#include "geodesy/official/official_route.h"
#include "support/data_directory.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const long double step = argc > 1 ? std::strtold(argv[1], nullptr) : 0.01L;
    if (!(step > 0.0L)) {
        std::fprintf(stderr, "classic_route_distance: STEP must be a positive number of degrees\n");
        return 2;
    }
    const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(support::DataDirectory());
    const long count_lon = std::lround((trmap::area::EastLongitude - trmap::area::WestLongitude) / step);
    const long count_lat = std::lround((trmap::area::NorthLatitude - trmap::area::SouthLatitude) / step);
    long double largest = 0.0L, sum = 0.0L;
    long double atLon = 0.0L, atLat = 0.0L, atDy = 0.0L, atDx = 0.0L;
    long measured = 0, offGrid = 0;
    for (long i = 0; i <= count_lon; ++i) {
        for (long j = 0; j <= count_lat; ++j) {
            const long double lon = trmap::area::WestLongitude + step * static_cast<long double>(i);
            const long double lat = trmap::area::SouthLatitude + step * static_cast<long double>(j);
            const geodesy::SjtskResult official =
                geodesy::Etrs89ToSjtskHorizontal(grids, {lat, lon, 0.0L});
            if (official.Outcome != geodesy::OfficialOutcome::Converted) {
                ++offGrid;
                continue;
            }
            trmap::CheckedInput input{};
            input.Latitude = lat;
            input.Longitude = lon;
            input.Height = 0.0L;
            const trmap::ChainResult classic =
                trmap::RunCoordinateChain(input, trmap::InputSystem::Wgs84);
            const long double dy = classic.Plane.Y - official.Point.Plane.Y;
            const long double dx = classic.Plane.X - official.Point.Plane.X;
            const long double distance = std::sqrt(dy * dy + dx * dx);
            sum += distance;
            ++measured;
            if (distance > largest) {
                largest = distance;
                atLon = lon;
                atLat = lat;
                atDy = dy;
                atDx = dx;
            }
        }
    }
    std::printf("step %.4Lf deg: %ld positions measured, %ld off the correction grid\n", step,
                measured, offGrid);
    std::printf("largest distance %.3Lf m at %.4Lf E, %.4Lf N (classic - official: dY %.3Lf m, "
                "dX %.3Lf m)\n",
                largest, atLon, atLat, atDy, atDx);
    std::printf("mean distance %.3Lf m\n", measured > 0 ? sum / measured : 0.0L);
    return 0;
}
