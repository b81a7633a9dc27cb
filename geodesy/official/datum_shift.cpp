/*
 * Carries geocentric points between the S-JTSK/05 and ETRS89 frames with one matrix and one
 * translation. Both matrices are worked out at compile time, the backward one by inverting the
 * forward one, so the parameters are written down once and the two directions cannot drift apart.
 * Forward multiplies and then translates; backward takes the translation off first.
 */
#include "geodesy/official/datum_shift.h"

#include "geodesy/angles.h"

#include <array>

namespace geodesy {

namespace {
namespace epsg5226 {

// Parameters of EPSG:5226 "S-JTSK/05 to ETRS89 (1)" (ČÚZK), coordinate frame rotation.
constexpr long double TranslationX = 572.213L; // metres
constexpr long double TranslationY = 85.334L;
constexpr long double TranslationZ = 461.94L;
// The rotations are held in radians because the matrix uses them directly in place of their sines:
// -4.9732 arc seconds is about -2.411e-5.
constexpr long double RotationX = -4.9732L * RadiansPerArcSecond;
constexpr long double RotationY = -1.529L * RadiansPerArcSecond;
constexpr long double RotationZ = -5.2484L * RadiansPerArcSecond;
constexpr long double ScaleDifference = 3.5378e-6L; // +3.5378 ppm

using Matrix = std::array<std::array<long double, 3>, 3>;

// (1 + s) R, the linear part of the transformation.
constexpr Matrix ForwardMatrix() {
    // m is 1.0000035378. With 1 on the diagonal and bare angles beside it, R is only nearly
    // orthogonal, so its transpose would not undo it exactly; hence the full inversion.
    constexpr long double m = 1.0L + ScaleDifference;
    return {{{m, m * RotationZ, -m * RotationY},
             {-m * RotationZ, m, m * RotationX},
             {m * RotationY, -m * RotationX, m}}};
}

// The inverse of a 3 x 3 matrix as its adjugate over its determinant.
constexpr Matrix Inverse(const Matrix& a) {
    // Wrapping the indices modulo 3 builds the cofactor's sign in. For row 0, column 1 it gives
    // a[1][2] a[2][0] - a[1][0] a[2][2], already the negated minor, so no factor of -1 belongs
    // here.
    const auto cofactor = [&a](int row, int column) {
        const int r0 = (row + 1) % 3;
        const int r1 = (row + 2) % 3;
        const int c0 = (column + 1) % 3;
        const int c1 = (column + 2) % 3;
        return a[r0][c0] * a[r1][c1] - a[r0][c1] * a[r1][c0];
    };
    const long double determinant =
        a[0][0] * cofactor(0, 0) + a[0][1] * cofactor(0, 1) + a[0][2] * cofactor(0, 2);
    Matrix inverse{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Row and column are swapped on purpose: the adjugate is the transpose of the cofactor
            // matrix.
            inverse[row][column] = cofactor(column, row) / determinant;
        }
    }
    return inverse;
}

constexpr Matrix Forward = ForwardMatrix();
constexpr Matrix Backward = Inverse(Forward);

Geocentric Apply(const Matrix& m, const Geocentric& v) {
    const long double x = v.X;
    const long double y = v.Y;
    const long double z = v.Z;
    return {
        m[0][0] * x + m[0][1] * y + m[0][2] * z,
        m[1][0] * x + m[1][1] * y + m[1][2] * z,
        m[2][0] * x + m[2][1] * y + m[2][2] * z,
    };
}

} // namespace epsg5226
} // namespace

Geocentric Sjtsk05ToEtrs89(const Geocentric& sjtsk05) {
    using namespace epsg5226;
    const Geocentric rotated = Apply(Forward, sjtsk05);
    return {.X = rotated.X + TranslationX,
            .Y = rotated.Y + TranslationY,
            .Z = rotated.Z + TranslationZ};
}

Geocentric Etrs89ToSjtsk05(const Geocentric& etrs89) {
    using namespace epsg5226;
    // The translation was added last on the way forward, so it must come off before the matrix is
    // undone.
    return Apply(
        Backward,
        {.X = etrs89.X - TranslationX, .Y = etrs89.Y - TranslationY, .Z = etrs89.Z - TranslationZ});
}

} // namespace geodesy
