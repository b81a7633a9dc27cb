#include "geodesy/angles.h"

#include "geodesy/constants.h"
#include "geodesy/fixed_text.h"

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

namespace {

// A field whose first character is a blank gets a leading zero there instead ("04", "08.50").
std::string ZeroPadded(std::string field) {
    if (!field.empty() && field.front() == ' ') {
        field.front() = '0';
    }
    return field;
}

} // namespace

std::string DmsText(long double degrees) {
    const Dms dms = SplitDms(degrees);
    const std::string degreeField = FixedText(dms.D, 2, 0);
    const std::string minuteField = ZeroPadded(FixedText(dms.M, 2, 0));
    const std::string secondField = ZeroPadded(FixedText(dms.S, 5, 2));
    // "\u00B0" is the degree sign, two bytes in UTF-8.
    return "  " + degreeField + "\u00B0 " + minuteField + "'" + " " + secondField + "\"";
}

} // namespace geodesy
