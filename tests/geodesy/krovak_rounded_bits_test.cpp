// The Krovak forward and inverse of the rounded S-JTSK constants, compared bit for bit with the
// outputs the code gave before the projection took its definition as a value (data file written
// then, see its header): the old entry points and the forward given RoundedKrovak.
#include "geodesy/krovak.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace geodesy {
namespace {

struct RecordedPoint {
    long double Latitude;       // rad
    long double LongitudeFerro; // rad
    long double X;
    long double Y;
    long double InverseLatitude;  // degrees
    long double InverseLongitude; // degrees east of Greenwich
};

// The 80 bits of a long double; the six bytes of padding are left out.
bool SameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// strtold reads hexadecimal floats exactly.
long double HexValue(const std::string& text) {
    return std::strtold(text.c_str(), nullptr);
}

std::vector<RecordedPoint> ReadRecordedPoints() {
    std::ifstream file(DIRU_GEODESY_TEST_DATA_DIR "/krovak_rounded_bits.txt");
    std::vector<RecordedPoint> points;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string f[6];
        for (std::string& field : f) {
            fields >> field;
        }
        points.push_back({HexValue(f[0]), HexValue(f[1]), HexValue(f[2]), HexValue(f[3]),
                          HexValue(f[4]), HexValue(f[5])});
    }
    return points;
}

TEST(KrovakRoundedBits, ForwardAndInverseGiveTheRecordedBits) {
    const std::vector<RecordedPoint> points = ReadRecordedPoints();
    ASSERT_EQ(points.size(), 1000u);
    int differing = 0;
    for (const RecordedPoint& p : points) {
        const PlanePoint plane = KrovakForward(p.Latitude, p.LongitudeFerro);
        const PlanePoint defined = KrovakForward(RoundedKrovak, p.Latitude, p.LongitudeFerro);
        const GeographicDegrees back = KrovakInverseDegrees(p.X, p.Y);
        const bool same = SameBits(plane.X, p.X) && SameBits(plane.Y, p.Y) &&
                          SameBits(defined.X, p.X) && SameBits(defined.Y, p.Y) &&
                          SameBits(back.Latitude, p.InverseLatitude) &&
                          SameBits(back.Longitude, p.InverseLongitude);
        differing += same ? 0 : 1;
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace geodesy
