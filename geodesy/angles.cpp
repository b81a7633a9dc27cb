/*
 * Computes powers, tangents, signs and degree parts in long double, and spares an iteration's
 * caller a repeated sine and cosine. IterationSine fills the caller's optional near convergence;
 * the two-argument SinesOf reuses it or computes afresh. No state outlives a call here.
 */
#include "geodesy/angles.h"

#include "elementary/exponential.h"
#include "elementary/trigonometric.h"
#include "geodesy/extended_bits.h"

#include <cmath>

namespace geodesy {

long double Power(long double base, long double exponent) {
    return elementary::Exp(exponent * elementary::Log(base));
}

long double Tan(long double x) {
    return elementary::Sin(x) / elementary::Cos(x);
}

AngleSines SinesOf(long double angle) {
    const elementary::SinCos sines = elementary::SinCosOf(angle);
    return {angle, sines.Sin, sines.Cos};
}

AngleSines SinesOf(long double angle, const std::optional<AngleSines>& kept) {
    // Comparing bits keeps -0 apart from +0, whose sines differ in sign.
    return kept && SameBits(kept->Angle, angle) ? *kept : SinesOf(angle);
}

long double IterationSine(long double angle, long double lastMove,
                          std::optional<AngleSines>* kept) {
    constexpr long double nearlyStill = 0x1p-52L; // rad
    // Negated so that a NaN lastMove also takes the plain sine.
    if (kept == nullptr || !(lastMove <= nearlyStill)) {
        return elementary::Sin(angle);
    }
    *kept = SinesOf(angle);
    return (*kept)->Sin;
}

int Sign(long double x) {
    if (x == 0.0L) {
        return 0;
    }
    return x > 0.0L ? 1 : -1;
}

Dms SplitDms(long double degrees) {
    // Seconds above this carry into the minutes; the test is on the unrounded seconds.
    constexpr long double secondsCarryThreshold = 59.99999L;

    // WholePart is truncl without the x87 rounding instruction.
    long double d = degrees;
    long double m = (d - WholePart(d)) * 60.0L;
    long double s = (m - WholePart(m)) * 60.0L;
    d = WholePart(d);
    m = WholePart(m);
    if (s > secondsCarryThreshold) {
        s = 0.0L;
        m = m + 1.0L;
    }
    // Exact comparison works because m and d are whole by now. The order lets a carry ripple:
    // 359.999999999 gives 59.9999964 seconds, then 60 minutes, 360 degrees and finally 0, 0, 0.
    if (m == 60.0L) {
        m = 0.0L;
        d = d + 1.0L;
    }
    if (d == 360.0L) {
        d = 0.0L;
    }
    return {d, m, s};
}

} // namespace geodesy
