#pragma once
// The exact angle units, small numeric helpers and degree-minute-second parts, which both
// routes share. The classic route's rounded units are in geodesy/classic/units.h.
//
// All geodetic arithmetic is done in the x87 80-bit extended format: long double with a
// 64-bit significand. Nothing may pass through double.
#include <limits>
#include <optional>

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format (64-bit significand)");

namespace geodesy {

// pi and the angle units formed from it to the full extended precision.
inline constexpr long double Pi = 3.141592653589793238462643383279502884L;
inline constexpr long double RadiansPerDegree = Pi / 180.0L;
inline constexpr long double RadiansPerArcSecond = Pi / 648000.0L;

// Degrees, minutes and seconds to decimal degrees.
constexpr long double Degrees(long double degrees, long double minutes, long double seconds) {
    return degrees + minutes / 60.0L + seconds / 3600.0L;
}

// base^exponent as exp(exponent * ln base); base > 0.
long double Power(long double base, long double exponent);

// sin x / cos x.
long double Tan(long double x);

// -1, 0 or +1.
int Sign(long double x);

// An angle (rad) with its sine and cosine from one elementary::SinCosOf, whose bits are those
// of Sin and Cos: kept by an iteration for the caller that asks the sine and cosine of the
// angle it ends with.
struct AngleSines {
    long double Angle;
    long double Sin;
    long double Cos;
};
AngleSines SinesOf(long double angle);

// The sine of the angle an iteration has reached, when the step before moved it by lastMove:
// from SinCosOf, and kept with the cosine in *kept, where lastMove is at most 2^-52 rad, so that
// the next step likely leaves the angle where it is and the caller can take both from *kept;
// from Sin otherwise, or always where kept is null.
long double IterationSine(long double angle, long double lastMove, std::optional<AngleSines>* kept);

// The kept sines when they are of this very angle (the same bits, not merely an equal value),
// otherwise SinesOf(angle).
AngleSines SinesOf(long double angle, const std::optional<AngleSines>& kept);

// Whole degrees, whole minutes and seconds of an angle in decimal degrees, after the carry
// rules (seconds above 59.99999 carry into minutes, 60 minutes into degrees, 360 degrees to 0).
struct Dms {
    long double D;
    long double M;
    long double S;
};
Dms SplitDms(long double degrees);

} // namespace geodesy
