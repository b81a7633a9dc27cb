#pragma once
// One point read from text a user copied elsewhere (a web map, a GIS, a spreadsheet) as the
// entry fields would hold it typed: decimal degrees with or without the letters N, S, E, W in
// either order ("50.0870N, 14.4212E", "14.4212 50.0870"), degrees and decimal minutes
// ("N 50°5.220', E 14°25.272'"), degrees, minutes and seconds ("50°5'13.2\"N 14°25'16.3\"E"),
// S-JTSK Y, X in metres with or without minus signs in either order, and numbers with a decimal
// comma where the fields are split by a semicolon, a tab, a line break or blanks.
#include "conversion/input.h"

#include <optional>
#include <string_view>

namespace trmap::form {

enum class PastedKind {
    Geographic, // longitude and latitude, degrees
    Plane,      // S-JTSK Y, X, metres: in EntryTexts::Edit11 and Edit12, as ReadInput takes them
};

struct PastedPoint {
    PastedKind Kind;
    AngleFormat Format; // Decimal for a plane point
    // The numbers as they were written (a decimal comma made a full stop, a minus sign before
    // the fields of a south latitude or a west longitude); the fields of the other format empty.
    EntryTexts Texts;
};

// Which of two numbers is which needs no letters: Y lies in 430 to 905 km, X in 935 to 1 230 km,
// a latitude in 48.5 to 51.2 degrees and a longitude in 12 to 19 (the accepted area), and the
// ranges do not overlap. Two numbers in neither order are taken as latitude, longitude, or as Y,
// X when they are larger than any angle; the compute action then refuses them as out of range.
namespace pasted {

inline constexpr long double NearestY = 430000.0L;
inline constexpr long double FarthestY = 905000.0L;
inline constexpr long double NearestX = 935000.0L;
inline constexpr long double FarthestX = 1230000.0L;
// Numbers above this many units are metres, not degrees.
inline constexpr long double LargestAngle = 360.0L;

} // namespace pasted

// Nothing when the text holds no point, or more than one.
std::optional<PastedPoint> ReadPastedPoint(std::string_view text);

// True when the text is one number (a full stop or a decimal comma, a sign) between blanks: what
// a user pastes into one field rather than a point. The field takes it as it stands.
bool IsLoneNumber(std::string_view text);

} // namespace trmap::form
