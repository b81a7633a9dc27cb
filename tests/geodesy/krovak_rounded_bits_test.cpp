// The Krovak forward and inverse of the rounded S-JTSK constants, compared bit for bit with the
// outputs the code gave before the projection took its definition as a value (data file written
// then, see its header): the old entry points and the forward given RoundedKrovak.
#include "geodesy/krovak.h"

#include "rounded.h"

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

// Whether a computed value is the recorded one. The bits were recorded with glibc's sinl, cosl
// and expl; MinGW's differ from them in the last bit for some arguments, and so do some outputs
// of a fifth of these points on Windows. There a value must print as the recorded one does, as
// the program prints it: metres to the millimetre, degrees to a hundredth of a second.
#ifdef _WIN32
bool SameMetres(long double computed, long double recorded) {
    return testing::Rounded(computed, 3) == testing::Rounded(recorded, 3);
}
bool SameDegrees(long double computed, long double recorded) {
    return testing::Rounded(computed * 3600.0L, 2) == testing::Rounded(recorded * 3600.0L, 2);
}
#else
// The 80 bits of a long double; the six bytes of padding are left out.
bool SameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}
bool SameMetres(long double computed, long double recorded) {
    return SameBits(computed, recorded);
}
bool SameDegrees(long double computed, long double recorded) {
    return SameBits(computed, recorded);
}
#endif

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
        const bool same = SameMetres(plane.X, p.X) && SameMetres(plane.Y, p.Y) &&
                          SameMetres(defined.X, p.X) && SameMetres(defined.Y, p.Y) &&
                          SameDegrees(back.Latitude, p.InverseLatitude) &&
                          SameDegrees(back.Longitude, p.InverseLongitude);
        differing += same ? 0 : 1;
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace geodesy
