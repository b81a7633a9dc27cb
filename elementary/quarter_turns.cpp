#include "elementary/quarter_turns.h"

#include "elementary/format_bits.h"
#include "elementary/tables.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace elementary {
namespace {

__extension__ typedef unsigned __int128 Wide;

// The 64 bits of TwoOverPiWords starting at the bit of weight 2^-i (i >= -63).
std::uint64_t TwoOverPiBitsFrom(int i) {
    const int position = i + 63; // bits counted from the table's first
    const int word = position >> 6;
    const int shift = position & 63;
    const std::uint64_t first = tables::TwoOverPiWords[word];
    if (shift == 0) {
        return first;
    }
    return (first << shift) | (tables::TwoOverPiWords[word + 1] >> (64 - shift));
}

} // namespace

// |x| = M * 2^E with M the 64-bit significand. x * 2/pi modulo 4 takes the bits of 2/pi of
// weight 2^-(E-1) and below: the ones above add multiples of 4. A window of 256 of them times
// M is x * 2/pi to 2^-190, which leaves some 120 bits of the rest however close x comes to a
// multiple of pi/2 (no 80-bit number comes closer than 2^-70 or so).

QuarterTurns PayneHanekQuarterTurns(long double x) {
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(x), &exponent);
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int first = exponent - 64 - 1; // the weight 2^-first of the window's first bit
    // product = m * window, 320 bits in five words, p[0] the most significant.
    std::uint64_t p[5];
    Wide carry = 0;
    for (int w = 3; w >= 0; --w) {
        const Wide t = static_cast<Wide>(m) * TwoOverPiBitsFrom(first + 64 * w) + carry;
        p[w + 1] = static_cast<std::uint64_t>(t);
        carry = t >> 64;
    }
    p[0] = static_cast<std::uint64_t>(carry);
    // The product is x * 2/pi * 2^254: the quadrant is bits 255 and 254, the top two of p[1].
    int quadrant = static_cast<int>(p[1] >> 62);
    std::uint64_t f[4] = {(p[1] << 2) | (p[2] >> 62), (p[2] << 2) | (p[3] >> 62),
                          (p[3] << 2) | (p[4] >> 62), p[4] << 2};
    bool negative = false;
    if (f[0] >> 63) { // a fraction of a half or more: the rest is from the next multiple
        quadrant = (quadrant + 1) & 3;
        negative = true;
        bool borrow = true; // 1 - f = ~f + 2^-256
        for (int w = 3; w >= 0; --w) {
            f[w] = ~f[w] + (borrow ? 1 : 0);
            borrow = borrow && f[w] == 0;
        }
    }
    int scale = -64;
    while (f[0] == 0 && scale > -64 * 4) {
        f[0] = f[1];
        f[1] = f[2];
        f[2] = f[3];
        f[3] = 0;
        scale -= 64;
    }
    const int zeros = std::countl_zero(f[0]);
    if (zeros > 0 && zeros < 64) {
        f[0] = (f[0] << zeros) | (f[1] >> (64 - zeros));
        f[1] = (f[1] << zeros) | (f[2] >> (64 - zeros));
        scale -= zeros;
    }
    const Pair turns = QuickSum(std::ldexp(static_cast<long double>(f[0]), scale),
                                std::ldexp(static_cast<long double>(f[1]), scale - 64));
    Pair rest = Multiply(tables::HalfPi, turns);
    if (negative) {
        rest = Negated(rest);
    }
    if (x < 0.0L) {
        rest = Negated(rest);
        quadrant = (4 - quadrant) & 3;
    }
    return {quadrant, rest};
}

} // namespace elementary
