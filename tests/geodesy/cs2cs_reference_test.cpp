// The classic route held to an independent reference: PROJ's cs2cs, run on a few thousand seeded
// points over the whole area the window accepts (48.5 to 51.2 deg N, 12 to 19 deg E), with the
// definitions that tests/golden_points.h names. The projection and the datum shift each meet it
// within 1 mm. Skipped where cs2cs is absent (DIRU_CS2CS empty: not found at configure time, or
// a cross-build whose tests run under Wine).
#include "geodesy/classic/datum_shift.h"
#include "geodesy/classic/krovak.h"
#include "geodesy/classic/units.h"
#include "geodesy/official/krovak_epsg.h"
#include "tests/golden_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace geodesy::classic {
namespace {

constexpr int PointCount = 3000;
constexpr long double Millimetre = 0.001L;
// Metres on the ground per radian of latitude, and of longitude at 48.5 deg N (at most), on a
// sphere of the Earth's radius: enough to turn a difference of angles into one of positions.
constexpr long double MetresPerRadian = 6.4e6L;

// A line of cs2cs's output: its numbers.
using Row = std::vector<long double>;

// Runs cs2cs with `arguments` on `input` (one point a line); its output lines, or a failure.
class Cs2cs : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = DIRU_CS2CS;
        if (path.empty() || !std::filesystem::exists(path)) {
            GTEST_SKIP() << "cs2cs is absent (Debian: proj-bin)";
        }
        Program = path;
        Folder = std::filesystem::temp_directory_path() /
                 ("diru-cs2cs-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(Folder);
    }
    void TearDown() override {
        if (!Folder.empty()) {
            std::filesystem::remove_all(Folder);
        }
    }

    std::vector<Row> Run(const std::string& arguments, const std::string& input) {
        const std::filesystem::path in = Folder / "in.txt";
        const std::filesystem::path out = Folder / "out.txt";
        std::ofstream(in) << input;
        const std::string command = "'" + Program + "' " + arguments + " < '" + in.string() +
                                    "' > '" + out.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::vector<Row> rows;
        std::ifstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            Row row;
            for (std::string field; fields >> field;) {
                row.push_back(std::strtold(field.c_str(), nullptr));
            }
            rows.push_back(row);
        }
        return rows;
    }

    std::string Program;
    std::filesystem::path Folder;
};

// Seeded random points over the area, written as the text both sides read (the program takes
// the numbers of the text, as cs2cs does), after the golden points of `golden`.
struct Point {
    long double Latitude;  // degrees
    long double Longitude; // degrees east of Greenwich
    long double Height;    // metres
};
// The number that the text of `value` with `decimals` decimals stands for.
long double Decimal(long double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
    return std::strtold(text, nullptr);
}

long double HeightOf(const golden::ProjectedPoint&) {
    return 0.0L;
}
long double HeightOf(const golden::Wgs84Point& g) {
    return g.Height;
}

template <typename Golden> std::vector<Point> AreaPoints(const Golden& golden, std::uint64_t seed) {
    std::vector<Point> points;
    for (const auto& g : golden) {
        points.push_back({g.Latitude, g.Longitude, HeightOf(g)});
    }
    std::mt19937_64 random(seed);
    const auto uniform = [&random](long double low, long double high) {
        return low + (high - low) * static_cast<long double>(random()) * 0x1p-64L;
    };
    for (int i = 0; i < PointCount; ++i) {
        const long double latitude = uniform(48.5L, 51.2L);
        const long double longitude = uniform(12.0L, 19.0L);
        const long double height = uniform(-200.0L, 1700.0L);
        points.push_back({Decimal(latitude, 10), Decimal(longitude, 10), Decimal(height, 4)});
    }
    return points;
}

// The window's projection against EPSG's S-JTSK (Ferro) / Krovak, EPSG:4818 to EPSG:2065, given
// the longitude east of Ferro by the window's offset: rows of X (south) and Y (west).
TEST_F(Cs2cs, KrovakForwardMeetsEpsgKrovakWithinAMillimetre) {
    const std::vector<Point> points = AreaPoints(golden::BesselPoints, 41);
    std::vector<long double> longitudesFerro; // degrees, as the lines give them to cs2cs
    std::string input;
    for (const Point& p : points) {
        longitudesFerro.push_back(Decimal(p.Longitude + FerroOffsetDegrees, 12));
        char line[96];
        std::snprintf(line, sizeof line, "%.12Lf %.12Lf\n", p.Latitude, longitudesFerro.back());
        input += line;
    }
    const std::vector<Row> rows = Run("-f %.6f EPSG:4818 EPSG:2065", input);
    ASSERT_EQ(rows.size(), points.size());
    long double worst = 0.0L;
    for (std::size_t i = 0; i < points.size(); ++i) {
        ASSERT_GE(rows[i].size(), 2U) << i;
        const PlanePoint ours = KrovakForward(points[i].Latitude * DegreeFactor,
                                              longitudesFerro[i] * DegreeFactor);
        worst = std::max({worst, std::fabs(ours.X - rows[i][0]), std::fabs(ours.Y - rows[i][1])});
    }
    EXPECT_LT(worst, Millimetre);
    std::printf("largest difference from cs2cs: %.3Lf mm in X or Y\n", worst * 1000.0L);
}

// The window's datum shift: WGS84 through the seven parameters (coordinate frame, WGS84 to
// S-JTSK) to the program's Bessel ellipsoid, as cs2cs does it with the parameters on the
// source's side (+towgs84, position vector: the rotations' signs turned) and none on the
// target's; then that Bessel point projected by PROJ's Krovak on the axis meridian
// 24.8334068333 deg E. Longitude, latitude and height, then Krovak's -Y, -X.
TEST_F(Cs2cs, DatumShiftMeetsTheSevenParametersWithinAMillimetre) {
    const std::vector<Point> points = AreaPoints(golden::Wgs84Points, 43);
    std::string input;
    for (const Point& p : points) {
        char line[96];
        std::snprintf(line, sizeof line, "%.10Lf %.10Lf %.4Lf\n", p.Longitude, p.Latitude,
                      p.Height);
        input += line;
    }
    const std::string wgs84 = "+proj=longlat +ellps=WGS84 +towgs84=-570.69,-85.69,-462.84,"
                              "-4.99821,-1.58676,-5.2611,-3.543";
    const std::string bessel = "+a=6377397.15508 +rf=299.152812853 +towgs84=0,0,0";
    const std::vector<Row> geographic =
        Run("--3d -f %.12f " + wgs84 + " +to +proj=longlat " + bessel, input);
    const std::vector<Row> plane =
        Run("-f %.6f " + wgs84 + " +to +proj=krovak +lon_0=24.8334068333 " + bessel, input);
    ASSERT_EQ(geographic.size(), points.size());
    ASSERT_EQ(plane.size(), points.size());
    long double worstPosition = 0.0L, worstHeight = 0.0L, worstPlane = 0.0L;
    for (std::size_t i = 0; i < points.size(); ++i) {
        ASSERT_GE(geographic[i].size(), 3U) << i;
        ASSERT_GE(plane[i].size(), 2U) << i;
        const Point& p = points[i];
        const Geodetic bessel =
            Wgs84ToBessel(p.Latitude * DegreeFactor, p.Longitude * DegreeFactor, p.Height);
        worstPosition = std::max(
            {worstPosition,
             std::fabs(bessel.Latitude - geographic[i][1] * DegreeFactor) * MetresPerRadian,
             std::fabs(bessel.Longitude - geographic[i][0] * DegreeFactor) * MetresPerRadian});
        worstHeight = std::max(worstHeight, std::fabs(bessel.Height - geographic[i][2]));
        const PlanePoint ours =
            KrovakForward(bessel.Latitude, bessel.Longitude + FerroOffsetRadians);
        worstPlane = std::max(
            {worstPlane, std::fabs(ours.X + plane[i][1]), std::fabs(ours.Y + plane[i][0])});
    }
    EXPECT_LT(worstPosition, Millimetre);
    EXPECT_LT(worstHeight, Millimetre);
    EXPECT_LT(worstPlane, Millimetre);
    std::printf("largest differences from cs2cs: %.4Lf mm on the Bessel ellipsoid, %.4Lf mm in "
                "height, %.4Lf mm in X or Y\n",
                worstPosition * 1000.0L, worstHeight * 1000.0L, worstPlane * 1000.0L);
}

// The worked example of EPSG Guidance Note 7-2 (tests/geodesy/krovak_epsg_test.cpp holds the
// program to its printed figures) as cs2cs computes it, S-JTSK EPSG:4156 to EPSG:5513 and back:
// the EPSG definition meets cs2cs within 0.01 mm forward and 1e-6" (0.03 mm) back.
TEST_F(Cs2cs, GuidanceNoteExampleMeetsEpsgKrovakBothWays) {
    const long double latitude = Degrees(50.0L, 12.0L, 32.442L);
    const long double longitude = Degrees(16.0L, 50.0L, 59.179L);
    char line[96];
    std::snprintf(line, sizeof line, "%.15Lf %.15Lf\n", latitude, longitude);
    const std::vector<Row> forward = Run("-f %.6f EPSG:4156 EPSG:5513", line);
    const std::vector<Row> back = Run("-f %.12f EPSG:5513 EPSG:4156", "1050538.63 568991.00\n");
    ASSERT_EQ(forward.size(), 1U);
    ASSERT_EQ(back.size(), 1U);
    ASSERT_GE(forward[0].size(), 2U);
    ASSERT_GE(back[0].size(), 2U);
    const PlanePoint ours =
        geodesy::KrovakForward(EpsgKrovak(), latitude * RadiansPerDegree,
                               (longitude + EpsgFerroOffsetDegrees) * RadiansPerDegree);
    EXPECT_NEAR(ours.X, forward[0][0], 1e-5L);
    EXPECT_NEAR(ours.Y, forward[0][1], 1e-5L);
    const KrovakGeographic ourBack =
        geodesy::KrovakInverse(EpsgKrovak(), {.X = 1050538.63L, .Y = 568991.00L});
    EXPECT_NEAR(ourBack.Latitude / RadiansPerDegree * 3600.0L, back[0][0] * 3600.0L, 1e-6L);
    EXPECT_NEAR((ourBack.LongitudeFerro / RadiansPerDegree - EpsgFerroOffsetDegrees) * 3600.0L,
                back[0][1] * 3600.0L, 1e-6L);
}

} // namespace
} // namespace geodesy::classic
