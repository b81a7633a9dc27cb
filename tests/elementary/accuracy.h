#pragma once
// Our elementary functions held to MPFR: each result's error in ulps of the 80-bit format
// against the value MPFR computes with 256 bits, and whether it is that value correctly rounded.
// Shared by the quick test and the long tool bench/elementary_accuracy.
#include "arguments.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace elementary::testing {

using Unary = long double (*)(long double);
using Binary = long double (*)(long double, long double);
using MpfrUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using MpfrBinary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// Counts of one function over some arguments.
struct Tally {
    long long Count = 0;
    long long CorrectlyRounded = 0;
    long long Wrong = 0;        // a NaN, infinity or zero where MPFR has another
    long double MaxUlps = 0.0L; // the largest error
    long double WorstX = 0.0L, WorstY = 0.0L;

    long double Share() const {
        return Count == 0
                   ? 1.0L
                   : static_cast<long double>(CorrectlyRounded) / static_cast<long double>(Count);
    }
};

class Reference {
public:
    Reference() { mpfr_inits2(256, X, Y, Exact, Difference, static_cast<mpfr_ptr>(nullptr)); }
    ~Reference() { mpfr_clears(X, Y, Exact, Difference, static_cast<mpfr_ptr>(nullptr)); }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    void Check(Tally& tally, Unary ours, MpfrUnary exact, long double x) {
        mpfr_set_ld(X, x, MPFR_RNDN);
        exact(Exact, X, MPFR_RNDN);
        Count(tally, ours(x), x, 0.0L);
    }

    void Check(Tally& tally, Binary ours, MpfrBinary exact, long double x, long double y) {
        mpfr_set_ld(X, x, MPFR_RNDN);
        mpfr_set_ld(Y, y, MPFR_RNDN);
        exact(Exact, X, Y, MPFR_RNDN);
        Count(tally, ours(x, y), x, y);
    }

private:
    // The ulp of the format at the exact value, 2^-16445 at the least (subnormals).
    static long ExponentOfUlp(mpfr_srcptr value) {
        return std::max<long>(mpfr_get_exp(value) - 64, -16445);
    }

    void Count(Tally& tally, long double result, long double x, long double y) {
        ++tally.Count;
        const long double nearest = mpfr_get_ld(Exact, MPFR_RNDN);
        const bool same = (std::isnan(nearest) && std::isnan(result)) ||
                          (nearest == result && std::signbit(nearest) == std::signbit(result));
        if (same) {
            ++tally.CorrectlyRounded;
        }
        long double ulps = 0.0L;
        if (!same) {
            if (!mpfr_regular_p(Exact) || !std::isfinite(result) || result == 0.0L) {
                // Zero, infinity or NaN on either side that is not the other's: a real fault
                // (a finite non-zero result where MPFR's rounds to 0 or infinity is counted
                // like any other, below).
                if (!(mpfr_regular_p(Exact) && std::isfinite(result))) {
                    ++tally.Wrong;
                    ulps = std::numeric_limits<long double>::infinity();
                }
            }
            if (ulps == 0.0L) {
                mpfr_set_ld(Difference, result, MPFR_RNDN);
                mpfr_sub(Difference, Difference, Exact, MPFR_RNDN);
                mpfr_abs(Difference, Difference, MPFR_RNDN);
                mpfr_mul_2si(Difference, Difference, -ExponentOfUlp(Exact), MPFR_RNDN);
                ulps = mpfr_get_ld(Difference, MPFR_RNDU);
            }
        }
        if (ulps > tally.MaxUlps || (tally.Count == 1 && ulps >= tally.MaxUlps)) {
            tally.MaxUlps = ulps;
            tally.WorstX = x;
            tally.WorstY = y;
        }
    }

    mpfr_t X, Y, Exact, Difference;
};

// The arguments that test the edges of every function: zeros, subnormals, the smallest and
// largest finite numbers, the infinities and NaN.
inline std::vector<long double> SpecialArguments() {
    constexpr long double max = std::numeric_limits<long double>::max();
    constexpr long double minNormal = std::numeric_limits<long double>::min();
    constexpr long double minSubnormal = std::numeric_limits<long double>::denorm_min();
    std::vector<long double> values = {0.0L,
                                       minSubnormal,
                                       minNormal - minSubnormal,
                                       minNormal,
                                       0x1p-66L,
                                       0x1p-33L,
                                       0x1.0000000000000002p-33L,
                                       0x0.ffffffffffffffffp-33L,
                                       0.5L,
                                       1.0L,
                                       0x0.ffffffffffffffffp0L,
                                       0x1.0000000000000002p0L,
                                       2.0L,
                                       0x1p23L,
                                       0x0.ffffffffffffffffp23L,
                                       0x1p66L,
                                       max,
                                       std::numeric_limits<long double>::infinity(),
                                       std::numeric_limits<long double>::quiet_NaN()};
    const std::size_t positives = values.size();
    for (std::size_t i = 0; i < positives; ++i) {
        values.push_back(-values[i]);
    }
    return values;
}

// The 80-bit numbers nearest k pi/2 (below, nearest, above) for k = 1..2000 and k = 2^i: where
// the reduction cancels the most.
inline std::vector<long double> NearQuarterTurns() {
    std::vector<long double> values;
    mpfr_t v;
    mpfr_init2(v, 20000);
    auto add = [&](unsigned long k, long exponent) {
        mpfr_const_pi(v, MPFR_RNDN);
        mpfr_mul_ui(v, v, k, MPFR_RNDN);
        mpfr_mul_2si(v, v, exponent - 1, MPFR_RNDN);
        const long double nearest = mpfr_get_ld(v, MPFR_RNDN);
        if (std::isfinite(nearest)) {
            values.push_back(std::nextafter(nearest, 0.0L));
            values.push_back(nearest);
            values.push_back(std::nextafter(nearest, std::numeric_limits<long double>::infinity()));
        }
    };
    for (unsigned long k = 1; k <= 2000; ++k) {
        add(k, 0);
    }
    for (long i = 1; i < 16384; i += 7) {
        add(1, i);
        add(3, i);
    }
    mpfr_clear(v);
    return values;
}

} // namespace elementary::testing

namespace elementary::testing {

// One function with how to draw its arguments: over the range the program meets, and over its
// whole domain.
struct Function {
    const char* Name;
    Unary Ours = nullptr;
    MpfrUnary Exact = nullptr;
    Binary OursOfTwo = nullptr;
    MpfrBinary ExactOfTwo = nullptr;
    // x (and y) at random: inProgram selects the program's range, otherwise the whole domain.
    void (*Draw)(Arguments& random, bool inProgram, long double& x, long double& y) = nullptr;
};

inline void Check(Reference& reference, Tally& tally, const Function& f, long double x,
                  long double y) {
    if (f.Ours != nullptr) {
        reference.Check(tally, f.Ours, f.Exact, x);
    } else {
        reference.Check(tally, f.OursOfTwo, f.ExactOfTwo, x, y);
    }
}

// count random arguments of one range.
inline Tally CheckRandom(const Function& f, bool inProgram, long long count, std::uint64_t seed) {
    Reference reference;
    Arguments random(seed);
    Tally tally;
    for (long long i = 0; i < count; ++i) {
        long double x = 0.0L, y = 0.0L;
        f.Draw(random, inProgram, x, y);
        Check(reference, tally, f, x, y);
    }
    return tally;
}

// The special arguments (for two arguments, every pair of them, and each with 1 and -1), and
// for the sine, cosine and tangent the numbers nearest multiples of pi/2.
inline Tally CheckEdges(const Function& f) {
    Reference reference;
    Tally tally;
    std::vector<long double> values = SpecialArguments();
    if (f.Ours != nullptr) {
        const std::string name = f.Name;
        if (name == "Sin" || name == "Cos" || name == "Tan") {
            const std::vector<long double> near = NearQuarterTurns();
            values.insert(values.end(), near.begin(), near.end());
        }
        for (long double x : values) {
            Check(reference, tally, f, x, 0.0L);
        }
        return tally;
    }
    values.push_back(3.0L);
    values.push_back(-3.0L);
    for (long double x : values) {
        for (long double y : values) {
            Check(reference, tally, f, x, y);
        }
    }
    return tally;
}

} // namespace elementary::testing
