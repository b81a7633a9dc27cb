#pragma once
// The argument reduction of the sine and cosine: x = (4n + Quadrant) * pi/2 + Rest.
#include "elementary/format_bits.h"
#include "elementary/pair.h"
#include "elementary/tables.h"

#include <cmath>

namespace elementary {

struct QuarterTurns {
    int Quadrant; // 0..3
    Pair Rest;    // rad, |Rest| <= pi/4 (and a few ulps more)
};

// Payne and Hanek's reduction with the bits of 2/pi, for any finite x (out of line: the
// program's angles never need it).
QuarterTurns PayneHanekQuarterTurns(long double x);

namespace detail {
constexpr long double CodyWaiteLimit = 0x1p23L;

// k = the integer nearest x * 2/pi; then x - k * pi/2 with k * HalfPi1 and k * HalfPi2 exact
// (|k| < 2^23 and both parts of 40 bits) and x - k * HalfPi1 exact (Sterbenz: the two lie
// within a factor 2 of each other).
inline QuarterTurns CodyWaite(long double x) {
    const long double shifted = x * tables::TwoOverPi + IntegerShifter;
    const long double k = shifted - IntegerShifter;
    const long double t1 = x - k * tables::HalfPi1;
    const Pair t2 = Sum(t1, -(k * tables::HalfPi2));
    const Pair t3 = Sum(t2.Hi, -(k * tables::HalfPi3));
    const int quadrant = static_cast<int>(ShiftedInteger(shifted) & 3);
    return {quadrant, QuickSum(t3.Hi, t3.Lo + t2.Lo)};
}

} // namespace detail

// x finite. Where |x| < 2^23, Cody and Waite's reduction with pi/2 in three parts (145 bits);
// beyond, Payne and Hanek's with the bits of 2/pi. Rest to some 2^-120 of itself.
inline QuarterTurns ReduceQuarterTurns(long double x) {
    return std::fabs(x) < detail::CodyWaiteLimit ? detail::CodyWaite(x) : PayneHanekQuarterTurns(x);
}

} // namespace elementary
