#pragma once
// The argument reduction of the sine and cosine: x = (4n + Quadrant) * pi/2 + Rest.
#include "elementary/pair.h"

namespace elementary {

struct QuarterTurns {
    int Quadrant; // 0..3
    Pair Rest;    // rad, |Rest| <= pi/4 (and a few ulps more)
};

// x finite. Where |x| < 2^23, Cody and Waite's reduction with pi/2 in three parts (145 bits);
// beyond, Payne and Hanek's with the bits of 2/pi. Rest to some 2^-120 of itself.
QuarterTurns ReduceQuarterTurns(long double x);

} // namespace elementary
