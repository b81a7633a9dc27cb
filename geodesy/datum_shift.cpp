#include "geodesy/datum_shift.h"

#include "elementary/inverse_trigonometric.h"
#include "elementary/trigonometric.h"
#include "geodesy/angles.h"

#include <array>
#include <cmath>

// Seven-parameter similarity transformation from the WGS84 frame to the S-JTSK frame: the
// S-JTSK -> WGS84 parameters (translations +570.69, +85.69, +462.84 m; rotations 4.99821",
// 1.58676", 5.2611" in the position-vector sense; scale +3.543 ppm) used backwards.
// Source: this program's own definition (EPSG:1623, S-JTSK to WGS 84 (1), to more digits),
// checked by the golden points of tests/golden_points.h, which a PROJ pipeline of these
// parameters meets.
namespace geodesy::helmert {

// Rotations about the X, Y and Z axes, radians.
inline constexpr long double RotationX = 0.000024232005890584937146L; // 4.99821"
inline constexpr long double RotationY = 0.000007692829566373672748L; // 1.58676"
inline constexpr long double RotationZ = 0.000025506532576853796225L; // 5.2611"
// Scale factor 1 - 3.543e-6, applied before the translation.
inline constexpr long double Scale = 0.999996457L;
// Translations, metres.
inline constexpr long double TranslationX = -570.69L;
inline constexpr long double TranslationY = -85.69L;
inline constexpr long double TranslationZ = -462.84L;

} // namespace geodesy::helmert

namespace geodesy {

Geocentric GeodeticToGeocentric(long double latitude, long double longitude, long double height) {
    constexpr long double ratio = Wgs84Ellipsoid::AxisRatio;
    const long double e2 = 1.0L - ratio * ratio;
    const elementary::SinCos ofLatitude = elementary::SinCosOf(latitude);
    const elementary::SinCos ofLongitude = elementary::SinCosOf(longitude);
    const long double sinLatitude = ofLatitude.Sin;
    // Radius of curvature in the prime vertical.
    const long double n =
        Wgs84Ellipsoid::SemiMajorAxis / sqrtl(1.0L - sinLatitude * sinLatitude * e2);
    return {
        ofLongitude.Cos * (ofLatitude.Cos * (n + height)),
        ofLongitude.Sin * (ofLatitude.Cos * (n + height)),
        sinLatitude * (n * (1.0L - e2) + height),
    };
}

Geocentric HelmertToJtsk(const Geocentric& wgs84) {
    using namespace helmert;
    const long double x = wgs84.X;
    const long double y = wgs84.Y;
    const long double z = wgs84.Z;
    return {
        ((RotationZ * y + x) - RotationY * z) * Scale + TranslationX,
        ((-RotationZ * x + y) + RotationX * z) * Scale + TranslationY,
        ((RotationY * x - RotationX * y) + z) * Scale + TranslationZ,
    };
}

Geodetic GeocentricToBessel(const Geocentric& jtsk) {
    // Bowring's formula, one step without iteration.
    constexpr long double a = BesselEllipsoid::SemiMajorAxis;
    constexpr long double ratio = BesselEllipsoid::AxisRatio;
    constexpr long double inverseRatio = BesselEllipsoid::InverseAxisRatio;
    const long double x = jtsk.X;
    const long double y = jtsk.Y;
    const long double z = jtsk.Z;

    const long double p = sqrtl(y * y + x * x);
    const long double e2 = 1.0L - ratio * ratio;
    const long double theta = elementary::Atan((z * inverseRatio) / p);
    const elementary::SinCos ofTheta = elementary::SinCosOf(theta);
    const long double sinTheta = ofTheta.Sin;
    const long double cosTheta = ofTheta.Cos;
    const long double tanLatitude =
        (sinTheta * sinTheta * ((e2 * inverseRatio) * a) * sinTheta + z) /
        (p - cosTheta * cosTheta * (e2 * a) * cosTheta);
    const long double latitude = elementary::Atan(tanLatitude);
    // p / cos(latitude) - N(latitude), written with the tangent.
    const long double height = (p - a / sqrtl(tanLatitude * tanLatitude * (1.0L - e2) + 1.0L)) *
                               sqrtl(tanLatitude * tanLatitude + 1.0L);
    const long double longitude = 2.0L * elementary::Atan(y / (p + x));
    return {latitude, longitude, height};
}

Geodetic Wgs84ToBessel(long double latitude, long double longitude, long double height) {
    return GeocentricToBessel(HelmertToJtsk(GeodeticToGeocentric(latitude, longitude, height)));
}

// Parameters of EPSG:5226 in a namespace of their own, apart from the window's above.
namespace {
namespace epsg5226 {

// Parameters of EPSG:5226 "S-JTSK/05 to ETRS89 (1)" (ČÚZK), coordinate frame rotation.
constexpr long double TranslationX = 572.213L; // metres
constexpr long double TranslationY = 85.334L;
constexpr long double TranslationZ = 461.94L;
constexpr long double RotationX = -4.9732L * RadiansPerArcSecond;
constexpr long double RotationY = -1.529L * RadiansPerArcSecond;
constexpr long double RotationZ = -5.2484L * RadiansPerArcSecond;
constexpr long double ScaleDifference = 3.5378e-6L; // +3.5378 ppm

using Matrix = std::array<std::array<long double, 3>, 3>;

// (1 + s) R, the linear part of the transformation.
constexpr Matrix ForwardMatrix() {
    constexpr long double m = 1.0L + ScaleDifference;
    return {{{m, m * RotationZ, -m * RotationY},
             {-m * RotationZ, m, m * RotationX},
             {m * RotationY, -m * RotationX, m}}};
}

// The inverse of a 3 x 3 matrix as its adjugate over its determinant.
constexpr Matrix Inverse(const Matrix& a) {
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
    return Apply(
        Backward,
        {.X = etrs89.X - TranslationX, .Y = etrs89.Y - TranslationY, .Z = etrs89.Z - TranslationZ});
}

} // namespace geodesy
