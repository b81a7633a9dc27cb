#pragma once
// Angles as the window shows them: degrees, minutes and seconds in one text.
#include <string>

namespace trmap {

// Display text of an angle in decimal degrees, e.g. "  50° 04' 48.00\"" (UTF-8; the degree
// sign is U+00B0 and becomes byte 0xB0 only where Windows-1250 is written). The degrees,
// minutes and seconds are SplitDms's, so its carry rules hold: seconds just below the carry
// threshold show as 60.00.
std::string DmsText(long double degrees);

// The window's inverse projection of S-JTSK X, Y (metres) as two texts on the Bessel
// ellipsoid, longitude east of Greenwich.
struct DmsTexts {
    std::string Longitude;
    std::string Latitude;
};
DmsTexts KrovakInverseTexts(long double X, long double Y);

} // namespace trmap
