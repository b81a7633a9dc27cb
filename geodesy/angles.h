#pragma once
// Angle units, the Ferro meridian, small numeric helpers and degree-minute-second text.
#include "geodesy/extended.h"

#include <string>

namespace geodesy {

// Degrees to radians: x * 0.017453292519943295732.
long double DegToRad(long double degrees);

// Longitude east of Greenwich (rad) to longitude east of Ferro (rad).
// Adds DegToRad(17.6665931667), converted on every call.
long double AddFerroOffset(long double longitudeGreenwich);

// base^exponent as exp(exponent * ln base); base > 0.
long double Power(long double base, long double exponent);

// sin x / cos x.
long double Tan(long double x);

// -1, 0 or +1.
int Sign(long double x);

// Whole degrees, whole minutes and seconds of an angle in decimal degrees, after the carry
// rules (seconds above 59.99999 carry into minutes, 60 minutes into degrees, 360 degrees to 0).
struct Dms {
    long double D;
    long double M;
    long double S;
};
Dms SplitDms(long double degrees);

} // namespace geodesy
