#pragma once
// The reference ellipsoids, and Earth-centred Cartesian and geodetic coordinates with the
// conversion between them on an ellipsoid given by its EPSG defining pair.
//
// The two ellipsoids of the WGS84 path are held as the semi-major axis and the ratio of the
// axes, the squared first eccentricity formed as 1 - (b/a)^2 where it is needed; those of the
// official route by their EPSG defining pair.

namespace geodesy {

// Source: WGS 84 (EPSG:7030).
struct Wgs84Ellipsoid {
    static constexpr long double SemiMajorAxis = 6378137.0L; // metres
    // b/a = 1 - 1/298.257223563
    static constexpr long double AxisRatio = 0.9966471893352525193L;
};

// Source: Bessel 1841 (EPSG:7004) to this program's longer figures, checked by the golden points
// of tests/golden_points.h.
struct BesselEllipsoid {
    static constexpr long double SemiMajorAxis = 6377397.15508L; // metres
    // b/a = 1 - 1/299.152812853
    static constexpr long double AxisRatio = 0.99665722681841742317L;
    // a/b = 1 / (1 - 1/299.152812853)
    static constexpr long double InverseAxisRatio = 1.0033539847919966992L;
};

// An ellipsoid by its semi-major axis and inverse flattening, the pair EPSG defines it by.
struct EllipsoidDefinition {
    long double SemiMajorAxis;     // metres
    long double InverseFlattening; // 1 / f

    constexpr long double Flattening() const { return 1.0L / InverseFlattening; }
    // e^2 = f (2 - f)
    constexpr long double SquaredEccentricity() const {
        return Flattening() * (2.0L - Flattening());
    }
};

// GRS 1980 (EPSG:7019), the ellipsoid of ETRS89.
inline constexpr EllipsoidDefinition Grs80{6378137.0L, 298.257222101L};
// Bessel 1841 (EPSG:7004), the ellipsoid of S-JTSK/05 in the official route. BesselEllipsoid
// above holds the longer figures that the WGS84 path uses.
inline constexpr EllipsoidDefinition Bessel1841{6377397.155L, 299.1528128L};

struct Geocentric {
    long double X; // metres
    long double Y;
    long double Z;
};

struct Geodetic {
    long double Latitude;  // rad, north positive
    long double Longitude; // rad, east of Greenwich
    long double Height;    // metres above the ellipsoid
};

Geocentric ToGeocentric(const EllipsoidDefinition& ellipsoid, const Geodetic& point);

// What ToGeocentric takes of a point's latitude and longitude, worked out once for a caller that
// puts one place at several heights (the official way back iterates on the height).
struct GeocentricPlace {
    long double N;      // metres, radius of curvature in the prime vertical
    long double PolarN; // metres, N (1 - e^2)
    long double SinLatitude, CosLatitude;
    long double SinLongitude, CosLongitude;
};
GeocentricPlace PlaceOf(const EllipsoidDefinition& ellipsoid, long double latitude,
                        long double longitude);
// The same with the sine and cosine of the latitude given, as elementary::Sin and Cos give them.
GeocentricPlace PlaceOf(const EllipsoidDefinition& ellipsoid, long double sinLatitude,
                        long double cosLatitude, long double longitude);

// The geocentric point of the place at `height` metres (ToGeocentric is this of PlaceOf).
Geocentric AtHeight(const GeocentricPlace& place, long double height);

// The latitude is iterated until it stands still (to about 1e-12 m); valid away from the
// Earth's centre.
Geodetic ToGeodetic(const EllipsoidDefinition& ellipsoid, const Geocentric& point);

// ToGeodetic with the sine of the latitude it gives, the bits of Sin, for a caller that needs
// it next (the official route projects the Bessel latitude).
struct GeodeticWithSine {
    Geodetic Point;
    long double SinLatitude;
};
GeodeticWithSine ToGeodeticWithSine(const EllipsoidDefinition& ellipsoid, const Geocentric& point);

// ToGeodetic's position by a faster way, not to the same bits: two Newton steps on the
// latitude from ToGeodetic's first one instead of its fixed-point iteration. Newton's error
// squares at each step, times |g''/(2 g')| below 0.01 here: from at most 6e-6 rad at heights up
// to 10 km (e^2 h / N), 4e-13 rad after the first step, below the rounding (1e-19 rad) after
// the second; the height, stationary in the latitude, and the longitude, taken as ToGeodetic
// takes it, are as close. For a caller that needs the position only to check that nothing it
// prints depends on the last bits (the official way back of --ztm). Valid for heights from
// -10 km to 10 km.
Geodetic ToGeodeticNear(const EllipsoidDefinition& ellipsoid, const Geocentric& point);
// The same from a latitude within 1e-9 rad of the point's (that of a point a few metres above
// or below it): one Newton step, to below 1e-20 rad.
Geodetic ToGeodeticNear(const EllipsoidDefinition& ellipsoid, const Geocentric& point,
                        long double closeLatitude);

// ToGeodetic as first written, with a sine and a cosine of the latitude it ends with taken
// afresh: ToGeodetic takes them from the iteration's last step where it can, and must give the
// bits of this one (tests/geodesy/datum_shift_test.cpp).
Geodetic ToGeodeticPlain(const EllipsoidDefinition& ellipsoid, const Geocentric& point);

} // namespace geodesy
