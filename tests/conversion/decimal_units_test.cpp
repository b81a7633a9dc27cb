#include "conversion/decimal_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace trmap {
namespace {

using Limits = std::numeric_limits<long double>;

struct UnitsCase {
    long double Value;
    int Decimals;
    bool Negative;
    std::uint64_t Units;
};

// The rounding itself; FixedText's texts are compared with printf in the differential test.
TEST(RoundToDecimalUnits, RoundsToNearestAndExactHalvesToEven) {
    const UnitsCase cases[] = {
        {1058218.9224L, 3, false, 1058218922},
        {-703110.9156L, 2, true, 70311092},
        {0.125L, 2, false, 12}, // exact half: down to even
        {0.375L, 2, false, 38}, // exact half: up to even
        {2.5L, 0, false, 2},
        {3.5L, 0, false, 4},
        {-2.5L, 0, true, 2},
        {0.5L, 0, false, 0},
        {1.5L, 0, false, 2},
        {-0.0004L, 3, true, 0},
        {-0.0L, 3, true, 0},
        {0.0L, 0, false, 0},
        {Limits::denorm_min(), 19, false, 0},
        {-Limits::min(), 19, true, 0},
        // The largest units there are.
        {ldexpl(1.0L, 64) - 1.0L, 0, false, UINT64_MAX},
        {1.0L, 19, false, 10000000000000000000ULL},
    };
    for (const UnitsCase& c : cases) {
        const auto units = RoundToDecimalUnits(c.Value, c.Decimals);
        ASSERT_TRUE(units.has_value()) << c.Value;
        EXPECT_EQ(units->Negative, c.Negative) << c.Value;
        EXPECT_EQ(units->Units, c.Units) << c.Value;
    }
}

// These must go the plain way; an empty result is how the fast path says so.
TEST(RoundToDecimalUnits, LeavesWhatDoesNotFitSixtyFourBitsToTheCaller) {
    const struct {
        long double Value;
        int Decimals;
    } cases[] = {
        {Limits::quiet_NaN(), 2},
        {-Limits::infinity(), 2},
        {ldexpl(1.0L, 64), 0},
        {-ldexpl(1.0L, 64), 0},
        {2.0L, 19}, // 2 * 10^19 > 2^64
        {1.0L, 20}, // decimals beyond the table
        {1.0L, -1},
        {Limits::max(), 3},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(RoundToDecimalUnits(c.Value, c.Decimals).has_value())
            << c.Value << " at " << c.Decimals;
    }
}

} // namespace
} // namespace trmap
