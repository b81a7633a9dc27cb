#include "elementary/trigonometric.h"

#include "elementary/format_bits.h"
#include "elementary/pair.h"
#include "elementary/quarter_turns.h"
#include "elementary/tables.h"

#include <cmath>

namespace elementary {
namespace {

// Below this |x|, sin x and tan x round to x and cos x to 1: x^2/6 < 2^-66.
constexpr long double Tiny = 0x1p-33L;

// The rest r = a + h split at the nearest a = i/64 (i = 0..51), h to the pair's precision
// (r.Hi - a is exact), |h| <= 1/128; sin h - h and cos h - 1 by their Taylor series to h^9
// and h^8, by Estrin's scheme (the first terms left out lie below 2^-92 of h and of 1), the
// coefficients past 1/6 and 1/2 to 53 bits (h^4 < 2^-28).
struct Split {
    tables::SinCosPair A;
    Pair H;
    long double SinHMinusH;
    long double CosHMinus1;
};

Split SplitRest(Pair r) {
    const SixtyFourths a = NearestSixtyFourths(r.Hi);
    const Pair h = Sum(r.Hi - a.Value, r.Lo);
    constexpr long double s5 = ShortConstant(1.0L / 120);
    constexpr long double s7 = ShortConstant(1.0L / 5040);
    constexpr long double s9 = ShortConstant(1.0L / 362880);
    constexpr long double c4 = ShortConstant(1.0L / 24);
    constexpr long double c6 = ShortConstant(1.0L / 720);
    constexpr long double c8 = ShortConstant(1.0L / 40320);
    const long double z = h.Hi * h.Hi;
    const long double z2 = z * z;
    const long double sinHMinusH =
        h.Hi * z * ((-1.0L / 6 + z * s5) + z2 * (z * s9 - s7));
    const long double cosHMinus1 = z * ((-0.5L + z * c4) + z2 * (z * c8 - c6)) - h.Hi * h.Lo;
    return {tables::SinCosOfSixtyFourths[static_cast<std::size_t>(a.Index)], h, sinHMinusH,
            cosHMinus1};
}

// sin(a + h) = sin a + cos a * h + (sin a (cos h - 1) + cos a (sin h - h)), the first product
// exact; r >= 0.
Pair SinOfSplit(const Split& s) {
    const Pair& sa = s.A.Sin;
    const Pair& ca = s.A.Cos;
    const Pair p = Product(ca.Hi, s.H.Hi);
    const Pair sum = Sum(sa.Hi, p.Hi);
    const long double tail = sa.Hi * s.CosHMinus1 + ca.Hi * s.SinHMinusH +
                             (ca.Hi * s.H.Lo + ca.Lo * s.H.Hi + sa.Lo + p.Lo + sum.Lo);
    return QuickSum(sum.Hi, tail);
}

// cos(a + h) = cos a - sin a * h + (cos a (cos h - 1) - sin a (sin h - h)); r >= 0.
Pair CosOfSplit(const Split& s) {
    const Pair& sa = s.A.Sin;
    const Pair& ca = s.A.Cos;
    const Pair p = Product(sa.Hi, s.H.Hi);
    const Pair sum = Sum(ca.Hi, -p.Hi);
    const long double tail = ca.Hi * s.CosHMinus1 - sa.Hi * s.SinHMinusH +
                             (-(sa.Hi * s.H.Lo) - sa.Lo * s.H.Hi + ca.Lo - p.Lo + sum.Lo);
    return QuickSum(sum.Hi, tail);
}

// sin x and cos x as pairs, for finite x.
struct SinCosPairs {
    Pair Sin;
    Pair Cos;
};

SinCosPairs PairsOf(long double x) {
    const QuarterTurns turns = ReduceQuarterTurns(x);
    const bool negative = turns.Rest.Hi < 0.0L;
    const Split split = SplitRest(negative ? Negated(turns.Rest) : turns.Rest);
    Pair s = SinOfSplit(split);
    const Pair c = CosOfSplit(split);
    if (negative) {
        s = Negated(s);
    }
    switch (turns.Quadrant) {
    case 0:
        return {s, c};
    case 1:
        return {c, Negated(s)};
    case 2:
        return {Negated(s), Negated(c)};
    default:
        return {Negated(c), s};
    }
}

} // namespace

[[gnu::flatten]] SinCos SinCosOf(long double x) {
    if (std::fabs(x) < Tiny) {
        return {x, 1.0L};
    }
    if (!std::isfinite(x)) {
        return {x - x, x - x};
    }
    const SinCosPairs pairs = PairsOf(x);
    return {pairs.Sin.Hi, pairs.Cos.Hi};
}

namespace {

// One of sin x and cos x for finite x, with only its own kernel: sin x = +-sin r or +-cos r by
// the quadrant, as in PairsOf.
long double SinOrCos(long double x, bool cosine) {
    const QuarterTurns turns = ReduceQuarterTurns(x);
    const bool negative = turns.Rest.Hi < 0.0L;
    const Split split = SplitRest(negative ? Negated(turns.Rest) : turns.Rest);
    const int quadrant = (turns.Quadrant + (cosine ? 1 : 0)) & 3; // cos x = sin(x + pi/2)
    const bool odd = (quadrant & 1) != 0;
    const long double value = odd ? CosOfSplit(split).Hi : SinOfSplit(split).Hi;
    const bool minus = (quadrant >= 2) != (!odd && negative);
    return minus ? -value : value;
}

} // namespace

[[gnu::flatten]] long double Sin(long double x) {
    if (std::fabs(x) < Tiny) {
        return x;
    }
    if (!std::isfinite(x)) {
        return x - x;
    }
    return SinOrCos(x, false);
}

[[gnu::flatten]] long double Cos(long double x) {
    if (std::fabs(x) < Tiny) {
        return 1.0L;
    }
    if (!std::isfinite(x)) {
        return x - x;
    }
    return SinOrCos(x, true);
}

[[gnu::flatten]] long double Tan(long double x) {
    if (std::fabs(x) < Tiny) {
        return x;
    }
    if (!std::isfinite(x)) {
        return x - x;
    }
    const SinCosPairs pairs = PairsOf(x);
    return Divide(pairs.Sin, pairs.Cos).Hi;
}

} // namespace elementary
