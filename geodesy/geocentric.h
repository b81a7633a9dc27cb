#pragma once
// An ellipsoid given by its EPSG defining pair, and Earth-centred Cartesian and geodetic
// coordinates with the conversion between them on such an ellipsoid. The official route's
// ellipsoids are in geodesy/official/datum_shift.h; the classic route holds its own by the ratio
// of the axes (geodesy/classic/datum_shift.h).

namespace geodesy {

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
