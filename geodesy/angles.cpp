#include "geodesy/angles.h"

#include <cmath>

namespace geodesy {

long double DegToRad(long double degrees) {
    return degrees * DegreeFactor;
}

long double AddFerroOffset(long double longitudeGreenwich) {
    return longitudeGreenwich + DegToRad(FerroOffsetDegrees);
}

long double Power(long double base, long double exponent) {
    return expl(exponent * logl(base));
}

long double Tan(long double x) {
    return sinl(x) / cosl(x);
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

    long double d = degrees;
    long double m = (d - truncl(d)) * 60.0L;
    long double s = (m - truncl(m)) * 60.0L;
    d = truncl(d);
    m = truncl(m);
    if (s > secondsCarryThreshold) {
        s = 0.0L;
        m = m + 1.0L;
    }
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
