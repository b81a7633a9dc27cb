#pragma once
// Cubic polynomials of the S-42 minus S-JTSK differences of latitude and longitude.
// Variables x = X * 1e-6 and y = Y * 1e-6 (S-JTSK metres to thousands of kilometres);
// the polynomials give arc seconds.
#include "geodesy/extended.h"

namespace geodesy {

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

inline constexpr S42Polynomial S42LatitudePolynomial = {
    6.4581309976L, -25.2396636867L, -6.31688387734L, 25.3931214924L,    6.479497342L,
    2.8729496693L, -7.3246633461L,  -2.42395424509L, -1.1948940070888L, -0.1977771878L,
};

inline constexpr S42Polynomial S42LongitudePolynomial = {
    2.763002544688L, -21.17728368056L, 9.7515238404L,    20.98226652614L,  0.929265490037L,
    -1.52922105939L, -5.861019136333L, -2.860928322308L, 0.8723432775432L, 0.438453018241L,
};

// Metres to the polynomials' unit.
inline constexpr long double S42CoordinateScale = 0.000001L;

} // namespace geodesy
