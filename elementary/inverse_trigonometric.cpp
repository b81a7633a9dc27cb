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

// atan u for 0 <= u <= 1: atan c + atan t with c = j/64 the nearest and
// t = (u - c) / (1 + u c), |t| <= 1/128; atan t by its Taylor series to t^13 (the next term
// lies below 2^-98 of t).
Pair AtanOfPair(Pair u) {
    const int j = Floor(u.Hi * 64.0L + 0.5L);
    const long double c = static_cast<long double>(j) * 0x1p-6L;
    const Pair numerator = Sum(u.Hi - c, u.Lo);
    const Pair uc = Product(u.Hi, c);
    const Pair one = QuickSum(1.0L, uc.Hi);
    const Pair denominator = QuickSum(one.Hi, one.Lo + uc.Lo + u.Lo * c);
    const Pair t = Divide(numerator, denominator);
    const long double z = t.Hi * t.Hi;
    const long double tail =
        t.Hi * z *
        (-1.0L / 3 +
         z * (1.0L / 5 + z * (-1.0L / 7 + z * (1.0L / 9 + z * (-1.0L / 11 + z * (1.0L / 13))))));
    const Pair& a = tables::AtanOfSixtyFourths[j];
    const Pair sum = Sum(a.Hi, t.Hi);
    return QuickSum(sum.Hi, sum.Lo + (a.Lo + t.Lo + tail));
}

// atan u for u >= 0.
Pair AtanOfPositive(Pair u) {
    if (u.Hi <= 1.0L) {
        return AtanOfPair(u);
    }
    return Add(tables::HalfPi, Negated(AtanOfPair(Divide({1.0L, 0.0L}, u))));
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
    return std::copysign(AtanOfPositive({a, 0.0L}).Hi, x);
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
    Pair angle = steep ? Add(tables::HalfPi, Negated(AtanOfPair(Divide({a, 0.0L}, {b, 0.0L}))))
                       : AtanOfPair(Divide({b, 0.0L}, {a, 0.0L}));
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
    return std::copysign(AtanOfPositive(Divide({a, 0.0L}, s)).Hi, x);
}

} // namespace elementary
