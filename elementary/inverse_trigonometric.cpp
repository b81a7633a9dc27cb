#include "elementary/inverse_trigonometric.h"

#include "elementary/format_bits.h"
#include "elementary/pair.h"
#include "elementary/tables.h"

#include <cmath>
#include <limits>

namespace elementary {
namespace {

// Below this |x|, atan x and asin x round to x: x^2/3 < 2^-66.
constexpr long double Tiny = 0x1p-33L;
// Above this x, pi/2 - atan(1/x) rounds to pi/2.
constexpr long double Huge = 0x1p66L;

// atan t - t for |t| <= 1/128 (and a little more): t^3 (-1/3 + t^2/5 - ... - t^8/11) by
// Estrin's scheme, the coefficients past 1/3 to 53 bits (t^5 < 2^-28 of t); the term of t^13
// lies below 2^-87 of t.
long double AtanTail(long double t) {
    constexpr long double c5 = ShortConstant(1.0L / 5);
    constexpr long double c7 = ShortConstant(1.0L / 7);
    constexpr long double c9 = ShortConstant(1.0L / 9);
    constexpr long double c11 = ShortConstant(1.0L / 11);
    const long double z = t * t;
    const long double z2 = z * z;
    return t * z * (((-1.0L / 3) + z * c5) + z2 * ((z * c9 - c7) - z2 * c11));
}

// atan(b / a) for 0 <= b <= a, a normal and below 2^16300, with the low parts bLow and aLow of
// b and a where they are pairs (Lows), ratio = b / a to an ulp or so. With c = j/64 the
// nearest to the ratio, atan(b/a) = atan c + atan t, t = (b - c a) / (a + c b), |t| <= 1/128.
// c has at most seven bits, so c times either half of a split number is exact, and b - c a's
// head is exact (Sterbenz: for j >= 1 the two lie within a factor 1.5 of each other; for j = 0
// it is b). One division: t = q + (numerator - q denominator) / denominator, the remainder
// exact up to its last terms.
template <bool Lows>
Pair AtanOfRatio(long double b, long double a, long double ratio, long double bLow = 0.0L,
                 long double aLow = 0.0L) {
    const SixtyFourths nearest = NearestSixtyFourths(ratio);
    const long double c = nearest.Value;
    const Pair ah = Halves(a);
    const Pair bh = Halves(b);
    const long double numerator = b - c * ah.Hi;
    long double numeratorLow = -(c * ah.Lo);
    const Pair sum = QuickSum(a, c * bh.Hi);
    long double denominatorLow = sum.Lo + c * bh.Lo;
    if constexpr (Lows) {
        numeratorLow += bLow - c * aLow;
        denominatorLow += aLow + c * bLow;
    }
    // Normalized: the remainder is divided by its head alone.
    const Pair denominator = QuickSum(sum.Hi, denominatorLow);
    const long double reciprocal = 1.0L / denominator.Hi;
    const long double q = numerator * reciprocal;
    const Pair qd = Product(q, denominator.Hi);
    const long double rest =
        ((numerator - qd.Hi) - qd.Lo) + (numeratorLow - q * denominator.Lo);
    // atan c >= 2^-6 exceeds |t| for j >= 1; for j = 0 it is 0 and the sum is exact.
    const Pair& atanC = tables::AtanOfSixtyFourths[static_cast<std::size_t>(nearest.Index)];
    // The correction d moves q by up to 2^-33 of the numerator over the denominator (the
    // numerator's low part), and atan t by d / (1 + q^2) - q d^2 (1 - z + z^2 - z^3 with
    // z = q^2 < 2^-14; the terms left out lie below 2^-80 of t): the tail of q need not wait
    // for it.
    const long double correction = rest * reciprocal;
    const long double z = q * q;
    const long double z2 = z * z;
    const long double moved =
        correction * ((1.0L - z) + (z2 - z * z2)) - q * correction * correction;
    const Pair angle = QuickSum(atanC.Hi, q);
    return QuickSum(angle.Hi, angle.Lo + (atanC.Lo + moved + AtanTail(q)));
}

// pi/2 - a.
Pair Complement(Pair a) {
    return Add(tables::HalfPi, Negated(a));
}

// atan(b / a) for b, a >= 0 not both 0, as AtanOfRatio asks of the smaller over the larger:
// beyond 1, atan u = pi/2 - atan(1/u).
Pair AtanOfQuotient(Pair b, Pair a) {
    if (b.Hi <= a.Hi) {
        return AtanOfRatio<true>(b.Hi, a.Hi, b.Hi / a.Hi, b.Lo, a.Lo);
    }
    return Complement(AtanOfRatio<true>(a.Hi, b.Hi, a.Hi / b.Hi, a.Lo, b.Lo));
}

} // namespace

[[gnu::flatten]] long double Atan(long double x) {
    const long double a = std::fabs(x);
    if (std::isnan(x) || a < Tiny) {
        return x + x * 0.0L;
    }
    if (a > Huge) {
        return std::copysign(tables::HalfPi.Hi, x);
    }
    if (a < 0x1p-7L) {
        // c = 0 and t = a: no division; a + the tail rounds once.
        return std::copysign(a + AtanTail(a), x);
    }
    const Pair angle = a <= 1.0L ? AtanOfRatio<false>(a, 1.0L, a)
                                 : Complement(AtanOfRatio<false>(1.0L, a, 1.0L / a));
    return std::copysign(angle.Hi, x);
}

[[gnu::flatten]] long double Atan2(long double y, long double x) {
    if (std::isnan(x) || std::isnan(y)) {
        return x + y;
    }
    if (y == 0.0L) {
        return std::signbit(x) ? std::copysign(tables::Pi.Hi, y) : y;
    }
    if (x == 0.0L) {
        return std::copysign(tables::HalfPi.Hi, y);
    }
    if (std::isinf(x)) {
        if (std::isinf(y)) {
            return std::copysign(x > 0.0L ? tables::QuarterPi : tables::ThreeQuarterPi, y);
        }
        return x > 0.0L ? std::copysign(0.0L, y) : std::copysign(tables::Pi.Hi, y);
    }
    if (std::isinf(y)) {
        return std::copysign(tables::HalfPi.Hi, y);
    }
    long double a = std::fabs(x);
    long double b = std::fabs(y);
    const bool steep = b > a;
    const long double ratio = steep ? a / b : b / a;
    if (ratio < Tiny) {
        // atan of the ratio is the ratio; the pair's products would lose the bits of
        // subnormal numbers, and none is needed.
        if (!steep && x > 0.0L) {
            return std::copysign(ratio, y);
        }
    }
    // Both within 2^34 of each other, scaled so that the products of the pairs stay finite
    // and normal.
    const long double larger = steep ? b : a;
    if (larger > 0x1p16000L || larger < 0x1p-16000L) {
        int exponent = 0;
        std::frexp(larger, &exponent);
        a = std::ldexp(a, -exponent);
        b = std::ldexp(b, -exponent);
    }
    Pair angle = steep ? Complement(AtanOfRatio<false>(a, b, ratio))
                       : AtanOfRatio<false>(b, a, ratio);
    if (x < 0.0L) {
        angle = Add(tables::Pi, Negated(angle));
    }
    return std::copysign(angle.Hi, y);
}

[[gnu::flatten]] long double Asin(long double x) {
    const long double a = std::fabs(x);
    if (std::isnan(x) || a < Tiny) {
        return x + x * 0.0L;
    }
    if (a > 1.0L) {
        return std::numeric_limits<long double>::quiet_NaN();
    }
    if (a == 1.0L) {
        return std::copysign(tables::HalfPi.Hi, x);
    }
    // asin a = atan(a / sqrt(1 - a^2)), 1 - a^2 and its root to the pair's precision.
    const Pair square = Product(a, a);
    const Pair w = Add(Sum(1.0L, -square.Hi), -square.Lo);
    const long double root = std::sqrt(w.Hi);
    const Pair rootSquare = Product(root, root);
    const Pair s = QuickSum(root, ((w.Hi - rootSquare.Hi) - rootSquare.Lo + w.Lo) / (2.0L * root));
    return std::copysign(AtanOfQuotient({a, 0.0L}, s).Hi, x);
}

} // namespace elementary
