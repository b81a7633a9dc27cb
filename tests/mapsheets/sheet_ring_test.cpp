// Rings of the current map series' sheets: closed, counter-clockwise, and within 0.05 m of
// the true edges, measured back in the sheet's own system.
#include "mapsheets/sheet_ring.h"

#include "elementary/hypot.h"
#include "geodesy/official/official_route.h"
#include "geodesy/official/tm33.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

const geodesy::OfficialGrids& Grids() {
    static const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(DIRU_TEST_GRID_DIR);
    return grids;
}

// Twice the signed area in degrees squared, positive counter-clockwise (x east, y north).
long double SignedArea(const std::vector<mapsheets::LonLat>& ring) {
    long double area = 0.0L;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        area += ring[i].Longitude * ring[i + 1].Latitude - ring[i + 1].Longitude * ring[i].Latitude;
    }
    return area;
}

// A point's distance (metres) from the nearest edge of a rectangle in its own plane.
using EdgeDistance = std::function<std::optional<long double>(long double lon, long double lat)>;

// Closed and counter-clockwise; returns the largest distance from the true edge of points
// along every piece, read as a straight line in longitude and latitude.
long double WorstDistance(const std::vector<mapsheets::LonLat>& ring,
                          const EdgeDistance& distance) {
    EXPECT_GE(ring.size(), 5u);
    EXPECT_EQ(ring.front().Longitude, ring.back().Longitude);
    EXPECT_EQ(ring.front().Latitude, ring.back().Latitude);
    EXPECT_GT(SignedArea(ring), 0.0L);
    long double worst = 0.0L;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        for (const long double t : {0.0L, 0.25L, 0.5L, 0.75L}) {
            const std::optional<long double> d =
                distance(ring[i].Longitude + t * (ring[i + 1].Longitude - ring[i].Longitude),
                         ring[i].Latitude + t * (ring[i + 1].Latitude - ring[i].Latitude));
            EXPECT_TRUE(d.has_value());
            worst = std::max(worst, d.value_or(0.0L));
        }
    }
    return worst;
}

long double NearestEdge(long double a, long double low, long double high, long double b,
                        long double bLow, long double bHigh) {
    return std::min({fabsl(a - low), fabsl(a - high), fabsl(b - bLow), fabsl(b - bHigh)});
}

// ZTM 100 sheets have the longest edges (50 km). These sheets lie on the correction grid.
TEST(CurrentSheetRing, ZtmSjtskStaysOnTheStraightEdges) {
    for (const char* code : {"0305", "0509", "0408-C-13", "0301-B-07-4"}) {
        SCOPED_TRACE(code);
        const mapsheets::ZtmSjtskSheet sheet = *mapsheets::ParseZtmSjtskCode(code);
        const mapsheets::SjtskRectangle f = mapsheets::ZtmSjtskFrame(sheet);
        const std::vector<mapsheets::LonLat> ring = mapsheets::ZtmSjtskRing(sheet, Grids());
        EXPECT_TRUE(std::all_of(ring.begin(), ring.end(), [](const auto& p) { return p.OnGrid; }));
        const long double worst = WorstDistance(ring, [&](long double lon, long double lat) {
            const geodesy::SjtskResult s = geodesy::Etrs89ToSjtsk(Grids(), {lat, lon, 0.0L});
            return s.Outcome == geodesy::OfficialOutcome::Converted
                       ? std::optional(NearestEdge(s.Point.Plane.Y, f.WestY, f.EastY,
                                                   s.Point.Plane.X, f.NorthX, f.SouthX))
                       : std::nullopt;
        });
        EXPECT_LE(worst, 0.05L);
        RecordProperty(std::string(code) + "_worst_metres", std::to_string(worst));
        // The first point is the south-west corner, by the official way back.
        const mapsheets::LonLat corner =
            mapsheets::SheetPointToEtrs89(Grids(), {.X = f.SouthX, .Y = f.WestY});
        EXPECT_EQ(ring.front().Longitude, corner.Longitude);
        EXPECT_EQ(ring.front().Latitude, corner.Latitude);
    }
}

// Tiles far from the central meridian, where TM33's straight lines bend most in longitude
// and latitude.
TEST(CurrentSheetRing, Tm33TileStaysOnTheStraightEdges) {
    for (const char* code : {"288_5374", "290_5672", "794_5372", "766_5670", "500_5540"}) {
        SCOPED_TRACE(code);
        const mapsheets::Tm33Tile tile = *mapsheets::ParseTm33TileCode(code);
        const mapsheets::Tm33Rectangle f = mapsheets::Tm33TileFrame(tile);
        const std::vector<mapsheets::LonLat> ring = mapsheets::Tm33TileRing(tile);
        EXPECT_EQ(ring.size(), 17u);
        const long double worst = WorstDistance(ring, [&](long double lon, long double lat) {
            const geodesy::Tm33Point p = geodesy::Etrs89ToTm33({lat, lon});
            return std::optional(NearestEdge(p.E, f.WestE, f.EastE, p.N, f.SouthN, f.NorthN));
        });
        EXPECT_LE(worst, 0.05L);
        RecordProperty(std::string(code) + "_worst_metres", std::to_string(worst));
    }
}

// Every point lies on a meridian or parallel of the frame. Projected to TM33 and joined
// straight there, the ring still keeps within 0.05 m of the projected edges: measured at the
// middle of each piece on the largest sheets, at the country's ends.
TEST(CurrentSheetRing, ZtmEtrs89OnTheMeridiansAndParallels) {
    for (const char* code : {"NM-33-01", "NM-34-10", "NM-33-11-4-A-20-2"}) {
        SCOPED_TRACE(code);
        const mapsheets::ZtmEtrs89Sheet sheet = *mapsheets::ParseZtmEtrs89Code(code);
        const mapsheets::LonLatBox f = mapsheets::ZtmEtrs89Frame(sheet);
        const std::vector<mapsheets::LonLat> ring = mapsheets::ZtmEtrs89Ring(sheet);
        EXPECT_EQ(WorstDistance(ring,
                                [&](long double lon, long double lat) {
                                    return std::optional(
                                        NearestEdge(lon, f.West, f.East, lat, f.South, f.North));
                                }),
                  0.0L);
        long double worst = 0.0L;
        for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
            const geodesy::Tm33Point a =
                geodesy::Etrs89ToTm33({ring[i].Latitude, ring[i].Longitude});
            const geodesy::Tm33Point b =
                geodesy::Etrs89ToTm33({ring[i + 1].Latitude, ring[i + 1].Longitude});
            const geodesy::Tm33Point middle =
                geodesy::Etrs89ToTm33({(ring[i].Latitude + ring[i + 1].Latitude) / 2.0L,
                                       (ring[i].Longitude + ring[i + 1].Longitude) / 2.0L});
            // Distance of the true edge's middle from the chord a-b.
            const long double cross =
                (b.E - a.E) * (middle.N - a.N) - (b.N - a.N) * (middle.E - a.E);
            worst = std::max(worst, fabsl(cross) / elementary::Hypot(b.E - a.E, b.N - a.N));
        }
        EXPECT_LE(worst, 0.05L);
        RecordProperty(std::string(code) + "_worst_metres", std::to_string(worst));
    }
}

} // namespace
