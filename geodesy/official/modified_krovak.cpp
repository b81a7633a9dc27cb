/*
 * Moves plane points between Krovak and its modified form by a polynomial of fourth degree. The
 * correction is a function of the unmodified point, so one direction is a plain subtraction while
 * the other has to iterate.
 */
#include "geodesy/official/modified_krovak.h"

#include <cmath>

namespace geodesy {

namespace {

// EPSG Guidance Note 7-2, method 1042 "Krovak Modified" (S-JTSK/05): origin of the polynomial
// and its coefficients.
constexpr long double OriginX = 1089000.0L; // metres
constexpr long double OriginY = 654000.0L;
constexpr long double C1 = 2.946529277e-2L;
constexpr long double C2 = 2.515965696e-2L;
constexpr long double C3 = 1.193845912e-7L;
constexpr long double C4 = -4.668270147e-7L;
constexpr long double C5 = 9.233980362e-12L;
constexpr long double C6 = 1.523735715e-12L;
constexpr long double C7 = 1.696780024e-18L;
constexpr long double C8 = 4.408314235e-18L;
constexpr long double C9 = -8.331083518e-24L;
constexpr long double C10 = -3.689471323e-24L;

// dX, dY at a Krovak point, metres.
PlanePoint Correction(const PlanePoint& krovak) {
    // Reduced to the origin first, which keeps the powers small. At the origin itself the
    // correction is C1 and C2, about 29 mm and 25 mm.
    const long double x = krovak.X - OriginX;
    const long double y = krovak.Y - OriginY;
    const long double x2 = x * x;
    const long double y2 = y * y;
    // The real part of (x + iy)^4: for x = 2, y = 1 it is 16 + 1 - 24 = -7. Its imaginary part,
    // 4xy(x2 - y2) = 24, appears in the C9 and C10 terms below.
    const long double quartic = x2 * x2 + y2 * y2 - 6.0L * x2 * y2;
    const long double dx = C1 + C3 * x - C4 * y - 2.0L * C6 * x * y + C5 * (x2 - y2) +
                           C7 * x * (x2 - 3.0L * y2) - C8 * y * (3.0L * x2 - y2) +
                           4.0L * C9 * x * y * (x2 - y2) + C10 * quartic;
    const long double dy = C2 + C3 * y + C4 * x + 2.0L * C5 * x * y + C6 * (x2 - y2) +
                           C8 * x * (x2 - 3.0L * y2) + C7 * y * (3.0L * x2 - y2) -
                           4.0L * C10 * x * y * (x2 - y2) + C9 * quartic;
    return {.X = dx, .Y = dy};
}

} // namespace

PlanePoint ModifiedKrovakFromKrovak(const PlanePoint& krovak) {
    const PlanePoint d = Correction(krovak);
    return {.X = krovak.X - d.X, .Y = krovak.Y - d.Y};
}

PlanePoint KrovakFromModifiedKrovak(const PlanePoint& modified) {
    // The correction changes by under 1e-6 per metre, so each step gains six digits.
    constexpr int maximumSteps = 20;
    constexpr long double stillDistance = 1e-12L; // metres
    PlanePoint krovak = modified;
    // For a correction of 0.1 m the error is about 1e-7 m after one step and 1e-13 m after two,
    // and the third finds the point still. The bound guards against endless loops; if it is
    // reached, the last point is returned without a signal.
    for (int step = 0; step < maximumSteps; ++step) {
        const PlanePoint d = Correction(krovak);
        const PlanePoint next{.X = modified.X + d.X, .Y = modified.Y + d.Y};
        const bool still =
            fabsl(next.X - krovak.X) <= stillDistance && fabsl(next.Y - krovak.Y) <= stillDistance;
        krovak = next;
        if (still) {
            break;
        }
    }
    return krovak;
}

} // namespace geodesy
