/*
 * Evaluates two cubic polynomials, one for latitude and one for longitude, at a plane point scaled
 * down to the polynomials' unit. The arc-second results are the primary ones; the radian version
 * calls that function and only converts its output.
 */
#include "geodesy/s42.h"

#include "geodesy/constants.h"
#include "geodesy/s42_coefficients.h"

namespace geodesy {

namespace {

// The polynomial in arc seconds, term by term in a fixed order.
long double EvaluateArcSeconds(const S42Polynomial& c, long double x, long double y) {
    // Floating-point addition is not associative, so reordering these terms or regrouping their
    // products can change the last digits of the result.
    long double sum = c.Cx * x;
    sum = sum + c.C1;
    sum = sum + c.Cy * y;
    sum = sum + (c.Cxx * x) * x;
    sum = sum + (c.Cxy * x) * y;
    sum = sum + (c.Cyy * y) * y;
    sum = sum + ((c.Cxxx * x) * x) * x;
    sum = sum + ((c.Cxxy * x) * x) * y;
    sum = sum + ((c.Cxyy * x) * y) * y;
    sum = sum + ((c.Cyyy * y) * y) * y;
    return sum;
}

long double ArcSecondsToRadians(long double seconds) {
    return seconds * OneOver3600 * DegreeFactor;
}

} // namespace

S42Corrections S42CorrectionArcSeconds(long double X, long double Y) {
    // X = 1,040,000 m becomes x = 1.04.
    const long double x = X * S42CoordinateScale;
    const long double y = Y * S42CoordinateScale;
    const long double deltaLatitude = EvaluateArcSeconds(S42LatitudePolynomial, x, y);
    const long double deltaLongitude = EvaluateArcSeconds(S42LongitudePolynomial, x, y);
    return {deltaLatitude, deltaLongitude};
}

S42Corrections S42Correction(long double X, long double Y) {
    const S42Corrections seconds = S42CorrectionArcSeconds(X, Y);
    return {ArcSecondsToRadians(seconds.DeltaLatitude),
            ArcSecondsToRadians(seconds.DeltaLongitude)};
}

} // namespace geodesy
