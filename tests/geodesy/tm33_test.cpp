// ETRS89-TM33: a known point, the way back, and PROJ's cs2cs on random points.
#include "geodesy/official/tm33.h"

#include "rounded.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace geodesy {
namespace {

using testing::Rounded;

// 49 deg 44' N, 18 deg 36' E (the south-west corner of ZTM 10 sheet NM-34-07-1-D-15), given to
// the millimetre with the task of TM33.
TEST(Tm33, KnownPoint) {
    const Etrs89Position position{49.0L + 44.0L / 60.0L, 18.6L};
    const Tm33Point point = Etrs89ToTm33(position);
    EXPECT_EQ(Rounded(point.E, 3), "759397.740");
    EXPECT_EQ(Rounded(point.N, 3), "5515204.160");
    const Etrs89Position back = Tm33ToEtrs89(point);
    EXPECT_NEAR(back.Latitude, position.Latitude, 1e-11L);
    EXPECT_NEAR(back.Longitude, position.Longitude, 1e-11L);
}

TEST(Tm33, CentralMeridianAndEquator) {
    const Tm33Point onMeridian = Etrs89ToTm33({50.0L, 15.0L});
    EXPECT_EQ(onMeridian.E, 500000.0L);
    const Tm33Point origin = Etrs89ToTm33({0.0L, 15.0L});
    EXPECT_EQ(origin.E, 500000.0L);
    EXPECT_EQ(origin.N, 0.0L);
    // East of the central meridian the easting grows, west of it it falls, symmetrically.
    const Tm33Point east = Etrs89ToTm33({50.0L, 18.0L});
    const Tm33Point west = Etrs89ToTm33({50.0L, 12.0L});
    EXPECT_GT(east.E, 500000.0L);
    EXPECT_NEAR(east.E - 500000.0L, 500000.0L - west.E, 1e-6L);
    EXPECT_NEAR(east.N, west.N, 1e-6L);
}

// Seeded random positions over 12 to 19 deg E, 48.5 to 51.2 deg N.
std::vector<Etrs89Position> RandomPositions(int count, unsigned seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> longitude(12.0, 19.0);
    std::uniform_real_distribution<double> latitude(48.5, 51.2);
    std::vector<Etrs89Position> positions;
    for (int k = 0; k < count; ++k) {
        const long double lon = longitude(random);
        positions.push_back({static_cast<long double>(latitude(random)), lon});
    }
    return positions;
}

TEST(Tm33, WayBackReturnsThePosition) {
    for (const Etrs89Position& p : RandomPositions(2000, 15)) {
        const Etrs89Position back = Tm33ToEtrs89(Etrs89ToTm33(p));
        ASSERT_NEAR(back.Latitude, p.Latitude, 1e-11L);
        ASSERT_NEAR(back.Longitude, p.Longitude, 1e-11L);
    }
}

bool HaveCs2cs() {
    return std::system("command -v cs2cs >/dev/null 2>&1") == 0;
}

// The lines cs2cs writes for `input`, each as its first two numbers.
std::vector<std::pair<long double, long double>> RunCs2cs(const std::string& systems,
                                                          const std::string& input) {
    const std::string path = ::testing::TempDir() + "tm33_cs2cs_input.txt";
    std::ofstream(path) << input;
    const std::string command = "cs2cs -f %.10f " + systems + " < '" + path + "'";
    std::vector<std::pair<long double, long double>> rows;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return rows;
    }
    char line[256];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        char* end = nullptr;
        const long double first = std::strtold(line, &end);
        const long double second = std::strtold(end, nullptr);
        rows.emplace_back(first, second);
    }
    pclose(pipe);
    return rows;
}

// PROJ's transverse Mercator is an independent implementation: the two agree to a micrometre
// over the country (some 1e-7 m in one run), and the way back to the ten decimals of degrees
// that cs2cs prints.
TEST(Tm33, AgreesWithCs2cs) {
    if (!HaveCs2cs()) {
        GTEST_SKIP() << "cs2cs (Debian proj-bin) is not installed";
    }
    const std::vector<Etrs89Position> positions = RandomPositions(500, 33);
    std::string forwardInput;
    std::string inverseInput;
    std::vector<Tm33Point> points;
    for (const Etrs89Position& p : positions) {
        // EPSG:4258 and EPSG:3045 take latitude first and northing first.
        forwardInput += Rounded(p.Latitude, 12) + " " + Rounded(p.Longitude, 12) + "\n";
        points.push_back(Etrs89ToTm33(p));
        inverseInput += Rounded(points.back().N, 6) + " " + Rounded(points.back().E, 6) + "\n";
    }
    const auto forward = RunCs2cs("EPSG:4258 EPSG:3045", forwardInput);
    const auto inverse = RunCs2cs("EPSG:3045 EPSG:4258", inverseInput);
    ASSERT_EQ(forward.size(), positions.size());
    ASSERT_EQ(inverse.size(), positions.size());
    constexpr long double metres = 1e-6L;
    constexpr long double degrees = 1e-10L;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        SCOPED_TRACE("point " + std::to_string(k));
        EXPECT_NEAR(forward[k].first, points[k].N, metres);
        EXPECT_NEAR(forward[k].second, points[k].E, metres);
        EXPECT_NEAR(inverse[k].first, positions[k].Latitude, degrees);
        EXPECT_NEAR(inverse[k].second, positions[k].Longitude, degrees);
    }
}

} // namespace
} // namespace geodesy
