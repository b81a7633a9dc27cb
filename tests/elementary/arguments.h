#pragma once
// Random arguments of the elementary functions: over the range the program meets, and over the
// whole domain.
#include "elementary/exponential.h"
#include "elementary/hypot.h"
#include "elementary/inverse_trigonometric.h"
#include "elementary/trigonometric.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace elementary::testing {

// Random arguments.
class Arguments {
public:
    explicit Arguments(std::uint64_t seed) : Random(seed) {}

    // Uniform in [low, high).
    long double Uniform(long double low, long double high) {
        return low + (high - low) * (static_cast<long double>(Random()) * 0x1p-64L);
    }

    // Uniform in the binary exponent between 2^lowExponent and 2^highExponent, either sign
    // where signed.
    long double LogUniform(int lowExponent, int highExponent, bool signedToo) {
        const long double significand = 1.0L + static_cast<long double>(Random() >> 1) * 0x1p-63L;
        const int span = highExponent - lowExponent;
        const int exponent =
            lowExponent + static_cast<int>(Random() % static_cast<std::uint64_t>(span));
        const long double x = std::ldexp(significand, exponent);
        return signedToo && (Random() & 1) ? -x : x;
    }

    // Any finite number of the format (its bits at random), subnormals included.
    long double AnyFinite(bool signedToo) {
        const int exponent = -16445 + static_cast<int>(Random() % (16384 + 16445));
        const long double significand =
            static_cast<long double>(Random() | (1ULL << 63)) * 0x1p-63L;
        const long double x = std::ldexp(significand, exponent);
        return signedToo && (Random() & 1) ? -x : x;
    }

private:
    std::mt19937_64 Random;
};

inline void DrawAngle(Arguments& random, bool inProgram, long double& x, long double&) {
    // The program's angles: latitudes, longitudes and their differences, within a turn or so.
    x = inProgram ? random.Uniform(-7.0L, 7.0L) : random.AnyFinite(true);
}

inline void DrawRatio(Arguments& random, bool inProgram, long double& x, long double&) {
    x = inProgram ? random.LogUniform(-40, 20, true) : random.AnyFinite(true);
}

inline void DrawPoint(Arguments& random, bool inProgram, long double& y, long double& x) {
    // Geocentric coordinates (m).
    if (inProgram) {
        y = random.Uniform(-7e6L, 7e6L);
        x = random.Uniform(-7e6L, 7e6L);
    } else {
        y = random.AnyFinite(true);
        x = random.AnyFinite(true);
    }
}

inline void DrawSides(Arguments& random, bool inProgram, long double& x, long double& y) {
    // Geocentric coordinates (m), as for the arc tangent; over the whole domain, one number at
    // random and the other within 2^-40 to 2 of it, so that both count and the scaling is tried
    // from the subnormals to the overflow threshold.
    if (inProgram) {
        DrawPoint(random, inProgram, x, y);
        return;
    }
    x = random.AnyFinite(true);
    y = x * random.LogUniform(-40, 1, true);
}

inline void DrawSine(Arguments& random, bool inProgram, long double& x, long double&) {
    x = inProgram || (random.Uniform(0.0L, 1.0L) < 0.5L) ? random.Uniform(-1.0L, 1.0L)
                                                         : random.LogUniform(-16445, 0, true);
}

inline void DrawExponent(Arguments& random, bool inProgram, long double& x, long double&) {
    x = inProgram ? random.Uniform(-20.0L, 20.0L) : random.Uniform(-11410.0L, 11360.0L);
}

inline void DrawPositive(Arguments& random, bool inProgram, long double& x, long double&) {
    x = inProgram ? random.LogUniform(-20, 30, false) : random.AnyFinite(false);
}

inline void DrawPower(Arguments& random, bool inProgram, long double& x, long double& y) {
    if (inProgram) {
        x = random.LogUniform(-4, 4, false);
        y = random.Uniform(-10.0L, 10.0L);
        return;
    }
    // A finite result mostly: |y ln x| up to 11350.
    x = random.AnyFinite(false);
    const long double log = std::fabs(Log(x));
    y = random.Uniform(-1.0L, 1.0L) * (log > 1.0L ? 11350.0L / log : 11350.0L);
}

} // namespace elementary::testing
