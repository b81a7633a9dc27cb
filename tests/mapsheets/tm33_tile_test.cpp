// TM33 tiles: known tiles, codes both ways, the edge convention, the extent in longitude and
// latitude, and the tiles that reach into the country's area.
#include "mapsheets/tm33_tile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace mapsheets {
namespace {

TEST(Tm33Tile, KnownTiles) {
    const struct {
        const char* Code;
        long double WestE, SouthN; // metres; the tile is 2 000 m each way
    } known[] = {
        {"744_5534", 744000.0L, 5534000.0L}, {"760_5516", 760000.0L, 5516000.0L},
        {"288_5374", 288000.0L, 5374000.0L}, {"000_0000", 0.0L, 0.0L},
        {"998_9998", 998000.0L, 9998000.0L},
    };
    for (const auto& k : known) {
        SCOPED_TRACE(k.Code);
        const std::optional<Tm33Tile> tile = ParseTm33TileCode(k.Code);
        ASSERT_TRUE(tile);
        EXPECT_EQ(Tm33TileCode(*tile), k.Code);
        const Tm33Rectangle frame = Tm33TileFrame(*tile);
        EXPECT_EQ(frame.WestE, k.WestE);
        EXPECT_EQ(frame.EastE, k.WestE + 2000.0L);
        EXPECT_EQ(frame.SouthN, k.SouthN);
        EXPECT_EQ(frame.NorthN, k.SouthN + 2000.0L);
    }
    // 49 deg 44' N, 18 deg 36' E is E 759 397.740 m, N 5 515 204.160 m.
    EXPECT_EQ(Tm33TileCode(*Tm33TileAt({759397.740L, 5515204.160L})), "758_5514");
}

TEST(Tm33Tile, RefusesWhatIsNoCode) {
    const char* const bad[] = {"745_5534",  "744_5535",  "744-5534",  "74_5534",   "0744_5534",
                               "744_55340", "744_553",   "744_5534 ", " 744_5534", "abc_5534",
                               "-44_5534",  "744__5534", "744",       "",          "NM-33-02"};
    for (const char* code : bad) {
        EXPECT_FALSE(ParseTm33TileCode(code)) << '"' << code << '"';
    }
}

// A tile holds its south and west edges.
TEST(Tm33Tile, EdgesAndTheEndsOfTheCodes) {
    const struct {
        long double E, N;
        const char* Code; // nullptr: no code has room for it
    } cases[] = {
        {744000.0L, 5534000.0L, "744_5534"},
        {745999.9999L, 5535999.9999L, "744_5534"},
        {746000.0L, 5535999.9999L, "746_5534"},
        {745999.9999L, 5536000.0L, "744_5536"},
        {743999.9999L, 5534000.0L, "742_5534"},
        {0.0L, 0.0L, "000_0000"},
        {-0.0001L, 0.0L, nullptr},
        {999999.9999L, 9999999.9999L, "998_9998"},
        {1000000.0L, 5534000.0L, nullptr},
        {744000.0L, 10000000.0L, nullptr},
        {NAN, 5534000.0L, nullptr},
        {744000.0L, INFINITY, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<Tm33Tile> tile = Tm33TileAt({c.E, c.N});
        ASSERT_EQ(tile.has_value(), c.Code != nullptr) << c.E << " " << c.N;
        if (tile) {
            EXPECT_EQ(Tm33TileCode(*tile), c.Code);
        }
    }
}

// The extent from the four corners holds every point of the tile's edges, also for tiles
// beside the central meridian and at the ends of the country.
TEST(Tm33Tile, ExtentHoldsTheEdges) {
    std::mt19937_64 random(33);
    std::uniform_int_distribution<std::int32_t> east(140, 425);    // x 2 km
    std::uniform_int_distribution<std::int32_t> north(2680, 2845); // x 2 km
    std::vector<Tm33Tile> tiles = {{498, 5540}, {500, 5540}, {288, 5374}, {794, 5372}};
    for (int k = 0; k < 300; ++k) {
        tiles.push_back({east(random) * 2, north(random) * 2});
    }
    for (const Tm33Tile& tile : tiles) {
        const LonLatBox extent = Tm33TileExtent(tile);
        const Tm33Rectangle f = Tm33TileFrame(tile);
        constexpr long double slack = 1e-12L; // degrees
        for (int i = 0; i <= 40; ++i) {
            const long double t = i / 40.0L;
            const geodesy::Tm33Point edgePoints[] = {{f.WestE + t * 2000.0L, f.SouthN},
                                                     {f.WestE + t * 2000.0L, f.NorthN},
                                                     {f.WestE, f.SouthN + t * 2000.0L},
                                                     {f.EastE, f.SouthN + t * 2000.0L}};
            for (const geodesy::Tm33Point& p : edgePoints) {
                const geodesy::Etrs89Position position = geodesy::Tm33ToEtrs89(p);
                ASSERT_GE(position.Longitude, extent.West - slack) << Tm33TileCode(tile);
                ASSERT_LE(position.Longitude, extent.East + slack) << Tm33TileCode(tile);
                ASSERT_GE(position.Latitude, extent.South - slack) << Tm33TileCode(tile);
                ASSERT_LE(position.Latitude, extent.North + slack) << Tm33TileCode(tile);
            }
        }
    }
}

// Exactly the tiles whose extent reaches into 12-19 deg E, 48.5-51.2 deg N, in code order,
// as a search over a wider range of tiles finds them.
TEST(Tm33Tile, TilesThatReachIntoTheArea) {
    const LonLatBox area{12.0L, 19.0L, 48.5L, 51.2L};
    std::vector<std::string> codes;
    ForEachTm33Tile(area, [&](const Tm33Tile& tile) { codes.push_back(Tm33TileCode(tile)); });
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), codes.size());

    std::vector<std::string> expected;
    for (std::int32_t e = 200; e <= 900; e += 2) {
        for (std::int32_t n = 5300; n <= 5750; n += 2) {
            if (Overlap(Tm33TileExtent({e, n}), area)) {
                expected.push_back(Tm33TileCode({e, n}));
            }
        }
    }
    EXPECT_EQ(codes, expected);
    EXPECT_GT(codes.size(), 30000u);
}

// The centre of random tiles, points 1 mm inside each corner, and the corners the tile holds
// give back the tile.
TEST(Tm33Tile, PointsOfATileGiveItBack) {
    std::mt19937_64 random(2);
    std::uniform_int_distribution<std::int32_t> east(0, 499);
    std::uniform_int_distribution<std::int32_t> north(0, 4999);
    for (int k = 0; k < 1000; ++k) {
        const Tm33Tile tile{east(random) * 2, north(random) * 2};
        const Tm33Rectangle f = Tm33TileFrame(tile);
        constexpr long double mm = 0.001L;
        const geodesy::Tm33Point points[] = {{f.WestE + 1000.0L, f.SouthN + 1000.0L},
                                             {f.WestE + mm, f.SouthN + mm},
                                             {f.WestE + mm, f.NorthN - mm},
                                             {f.EastE - mm, f.NorthN - mm},
                                             {f.EastE - mm, f.SouthN + mm}};
        for (const geodesy::Tm33Point& p : points) {
            ASSERT_EQ(Tm33TileAt(p), tile) << Tm33TileCode(tile);
        }
        // The south-west corner is the tile's own; the north-east corner is not, but the
        // nearest number to it inside is.
        EXPECT_EQ(Tm33TileAt({f.WestE, f.SouthN}), tile);
        EXPECT_EQ(Tm33TileAt({nextafterl(f.EastE, 0.0L), nextafterl(f.NorthN, 0.0L)}), tile);
        const std::optional<Tm33Tile> northEast = Tm33TileAt({f.EastE, f.NorthN});
        if (northEast) {
            EXPECT_EQ(*northEast, (Tm33Tile{tile.EastKm + 2, tile.NorthKm + 2}));
        }
        ASSERT_EQ(ParseTm33TileCode(Tm33TileCode(tile)), tile);
    }
}

} // namespace
} // namespace mapsheets
