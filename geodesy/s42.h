#pragma once
// Polynomial differences between S-42 and S-JTSK geographic coordinates.
namespace geodesy {

struct S42Corrections {
    long double DeltaLatitude;  // rad, S-42 minus S-JTSK
    long double DeltaLongitude; // rad, S-42 minus S-JTSK
};

// At the S-JTSK plane point X, Y (metres).
S42Corrections S42Correction(long double X, long double Y);

// The same differences in arc seconds (the fields then hold arc seconds), before the
// conversion to radians.
S42Corrections S42CorrectionArcSeconds(long double X, long double Y);

} // namespace geodesy
