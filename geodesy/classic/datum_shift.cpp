#include "geodesy/classic/datum_shift.h"

#include "elementary/inverse_trigonometric.h"
#include "elementary/trigonometric.h"
#include "geodesy/angles.h"

#include <cmath>

// Seven-parameter similarity transformation from the WGS84 frame to the S-JTSK frame: the
// S-JTSK -> WGS84 parameters (translations +570.69, +85.69, +462.84 m; rotations 4.99821",
// 1.58676", 5.2611" in the position-vector sense; scale +3.543 ppm) used backwards.
// Source: this program's own definition (EPSG:1623, S-JTSK to WGS 84 (1), to more digits),
// checked by the golden points of tests/golden_points.h, which a PROJ pipeline of these
// parameters meets.
namespace geodesy::classic::helmert {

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

} // namespace geodesy::classic::helmert

namespace geodesy::classic {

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

} // namespace geodesy::classic
