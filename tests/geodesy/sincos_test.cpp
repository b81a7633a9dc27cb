// g++ (also MinGW's) turns sinl(x) and cosl(x) of one argument in one function into a single
// sincosl(x) call, which reduces the argument once; geocentric.cpp, datum_shift.cpp and
// krovak.cpp are compiled so. What the programs print was recorded with, and is compared to,
// code that asked sinl and cosl, so sincosl must give their bits exactly: this holds the C
// library to that, over the angles the coordinate chain meets, the quadrant boundaries of the
// reduction, and random angles of every size.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace geodesy {
namespace {

// Called through volatile pointers, so that the compiler cannot fuse the pair under test into
// the very sincosl it is compared with.
long double (*volatile const LibrarySin)(long double) = sinl;
long double (*volatile const LibraryCos)(long double) = cosl;
void (*volatile const LibrarySinCos)(long double, long double*, long double*) = sincosl;

// The ten bytes of the format, or both NaN: MinGW's sincosl gives the NaN of an infinite angle
// another sign than its sinl and cosl do (every finite angle gives the same bits there too).
bool SameResult(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0 || (std::isnan(a) && std::isnan(b));
}

constexpr long double Degree = std::numbers::pi_v<long double> / 180.0L;

// Random angles in [low, high) radians.
void AddUniform(std::vector<long double>& angles, std::mt19937_64& random, long double low,
                long double high, int count) {
    for (int k = 0; k < count; ++k) {
        const long double unit = static_cast<long double>(random()) * 0x1p-64L;
        angles.push_back(low + (high - low) * unit);
    }
}

// The angles whose sine and cosine the coordinate chain takes, with room around them:
// latitudes and longitudes of the area on every ellipsoid (and the way back's iterates), the
// Křovák sphere's latitude u and longitude difference vk - v, the cone's s, d and epsilon, and
// the small rotations of the datum shift.
std::vector<long double> ChainAngles(std::mt19937_64& random) {
    struct Range {
        long double LowDegrees, HighDegrees;
    };
    constexpr std::array<Range, 6> ranges = {{
        {44.0L, 56.0L},  // latitudes, u
        {8.0L, 24.0L},   // longitudes
        {-12.0L, 12.0L}, // epsilon, vk - v, differences of longitude
        {70.0L, 90.0L},  // s, the pole's colatitude and latitude
        {-1e-3L, 1e-3L}, // rotations of the datum shift, in degrees
        {0.0L, 360.0L},  // whatever else: a whole turn
    }};
    std::vector<long double> angles;
    for (const Range& r : ranges) {
        AddUniform(angles, random, r.LowDegrees * Degree, r.HighDegrees * Degree, 100000);
    }
    return angles;
}

// Where the reduction changes quadrant or path: multiples of pi/4 up to a few turns, each with
// its neighbours a few units in the last place away.
std::vector<long double> QuadrantBoundaries() {
    std::vector<long double> angles;
    constexpr long double quarterPi = std::numbers::pi_v<long double> / 4.0L;
    constexpr long double infinity = std::numeric_limits<long double>::infinity();
    for (int k = -32; k <= 32; ++k) {
        long double below = k * quarterPi;
        long double above = below;
        angles.push_back(below);
        for (int step = 0; step < 4; ++step) {
            below = nextafterl(below, -infinity);
            above = nextafterl(above, infinity);
            angles.push_back(below);
            angles.push_back(above);
        }
    }
    return angles;
}

// Every exponent from tiny to huge (the slow multi-word reduction), both signs, and the
// special values.
std::vector<long double> EveryMagnitude(std::mt19937_64& random) {
    using limits = std::numeric_limits<long double>;
    std::vector<long double> angles = {0.0L,
                                       -0.0L,
                                       limits::min(),
                                       limits::denorm_min(),
                                       limits::max(),
                                       limits::infinity(),
                                       -limits::infinity(),
                                       limits::quiet_NaN()};
    for (int k = 0; k < 200000; ++k) {
        const long double magnitude = ldexpl(static_cast<long double>(random()) * 0x1p-64L,
                                             static_cast<int>(random() % 16500) - 100);
        angles.push_back(random() % 2 ? magnitude : -magnitude);
    }
    AddUniform(angles, random, -1e6L, 1e6L, 100000);
    return angles;
}

TEST(SinCos, GivesTheBitsOfSinAndCos) {
    std::mt19937_64 random(20261217);
    std::vector<long double> angles = ChainAngles(random);
    for (const auto& more : {QuadrantBoundaries(), EveryMagnitude(random)}) {
        angles.insert(angles.end(), more.begin(), more.end());
    }
    int differing = 0;
    for (const long double x : angles) {
        long double s = 0.0L;
        long double c = 0.0L;
        LibrarySinCos(x, &s, &c);
        if (!SameResult(s, LibrarySin(x)) || !SameResult(c, LibraryCos(x))) {
            ADD_FAILURE() << std::hexfloat << "sincosl(" << x << ") = " << s << ", " << c
                          << "; sinl, cosl: " << LibrarySin(x) << ", " << LibraryCos(x);
            if (++differing == 10) {
                return;
            }
        }
    }
}

} // namespace
} // namespace geodesy
