#include "elementary/hypot.h"

#include "elementary/format_bits.h"
#include "elementary/pair.h"

#include <cmath>
#include <limits>

namespace elementary {
namespace {

// sqrt(a^2 + b^2) for 1 <= a < 2 and 2^-35 < b <= a: the sum of the squares exactly as a
// pair (every product of the splits is exact, nothing underflows), its square root r
// correctly rounded from the head, then one Newton step r + (s - r^2) / 2r with s - r^2 to
// the pair's precision (r^2 exactly, its head cancels that of s: Sterbenz). The step's error
// is some 2^-120 of the result; the one rounding is the last sum's.
long double HypotOfScaled(long double a, long double b) {
    const Pair a2 = Square(a);
    const Pair b2 = Square(b);
    const Pair s = Add(a2, b2);
    const long double r = std::sqrt(s.Hi);
    const Pair r2 = Square(r);
    const long double rest = ((s.Hi - r2.Hi) - r2.Lo) + s.Lo;
    return r + rest / (2.0L * r);
}

// x 2^n: by one exact product where 2^n and the result are normal, else by ldexp.
long double TimesPowerOfTwo(long double x, int n) {
    if (n > -16381 && n < 16382) {
        return x * PowerOfTwo(n);
    }
    return std::ldexp(x, n);
}

} // namespace

long double Hypot(long double x, long double y) {
    const long double a0 = std::fabs(x);
    const long double b0 = std::fabs(y);
    constexpr long double infinity = std::numeric_limits<long double>::infinity();
    if (a0 == infinity || b0 == infinity) {
        return infinity; // even beside a NaN
    }
    if (std::isnan(x) || std::isnan(y)) {
        return x + y;
    }
    const long double a = a0 < b0 ? b0 : a0;
    const long double b = a0 < b0 ? a0 : b0;
    if (b == 0.0L) {
        return a;
    }
    if (b < a * 0x1p-34L) {
        // The length exceeds a by b^2/2a < 2^-69 a, far below half an ulp of a.
        return a;
    }
    // a = 2^e m with m in [1, 2); a subnormal lifted into the normal range first.
    const bool subnormal = BiasedExponent(a) == 0;
    const int e = BiasedExponent(subnormal ? a * 0x1p64L : a) - 16383 - (subnormal ? 64 : 0);
    // Both scaled by 2^-e exactly (b stays normal: it is above 2^-35 of a).
    const long double length = HypotOfScaled(TimesPowerOfTwo(a, -e), TimesPowerOfTwo(b, -e));
    return TimesPowerOfTwo(length, e);
}

} // namespace elementary
