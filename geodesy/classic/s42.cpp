#include "geodesy/classic/s42.h"

#include "geodesy/classic/units.h"

// Cubic polynomials of the S-42 minus S-JTSK differences of latitude and longitude.
// Variables x = X * 1e-6 and y = Y * 1e-6 (S-JTSK metres to thousands of kilometres);
// the polynomials give arc seconds.
// Source: this program's own definition, checked by the golden points of tests/golden_points.h.
namespace geodesy::classic {

struct S42Polynomial {
    long double C1;
    long double Cx;
    long double Cy;
    long double Cxx;
    long double Cxy;
    long double Cyy;
    long double Cxxx;
    long double Cxxy;
    long double Cxyy;
    long double Cyyy;
};

// Latitude difference, arc seconds.
inline constexpr S42Polynomial S42LatitudePolynomial = {
    .C1 = 6.4581309976L,
    .Cx = -25.2396636867L,
    .Cy = -6.31688387734L,
    .Cxx = 25.3931214924L,
    .Cxy = 6.479497342L,
    .Cyy = 2.8729496693L,
    .Cxxx = -7.3246633461L,
    .Cxxy = -2.42395424509L,
    .Cxyy = -1.1948940070888L,
    .Cyyy = -0.1977771878L,
};

// Longitude difference, arc seconds.
inline constexpr S42Polynomial S42LongitudePolynomial = {
    .C1 = 2.763002544688L,
    .Cx = -21.17728368056L,
    .Cy = 9.7515238404L,
    .Cxx = 20.98226652614L,
    .Cxy = 0.929265490037L,
    .Cyy = -1.52922105939L,
    .Cxxx = -5.861019136333L,
    .Cxxy = -2.860928322308L,
    .Cxyy = 0.8723432775432L,
    .Cyyy = 0.438453018241L,
};

// Metres to the polynomials' unit.
inline constexpr long double S42CoordinateScale = 0.000001L;

namespace {

// The polynomial in arc seconds at the point in the polynomials' unit, term by term in a fixed
// order.
long double EvaluateArcSeconds(const S42Polynomial& c, const PlanePoint& scaled) {
    const long double x = scaled.X;
    const long double y = scaled.Y;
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

S42Corrections S42CorrectionArcSeconds(const PlanePoint& plane) {
    const PlanePoint scaled{.X = plane.X * S42CoordinateScale, .Y = plane.Y * S42CoordinateScale};
    const long double deltaLatitude = EvaluateArcSeconds(S42LatitudePolynomial, scaled);
    const long double deltaLongitude = EvaluateArcSeconds(S42LongitudePolynomial, scaled);
    return {deltaLatitude, deltaLongitude};
}

S42Corrections S42Correction(const PlanePoint& plane) {
    const S42Corrections seconds = S42CorrectionArcSeconds(plane);
    return {ArcSecondsToRadians(seconds.DeltaLatitude),
            ArcSecondsToRadians(seconds.DeltaLongitude)};
}

} // namespace geodesy::classic
