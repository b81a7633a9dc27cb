#pragma once
// Reading the typed texts of the entry fields into a checked point.
#include "geodesy/krovak.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace trmap {

// Geographic input on WGS84 (the window's datum shift), on the S-JTSK datum (Bessel) or on S-42;
// ETRS89 through the official route of ČÚZK; or S-JTSK plane coordinates Y, X.
enum class InputSystem { Wgs84, Sjtsk, S42, Etrs89, PlaneYx };
enum class AngleFormat { Dms, Decimal };

// The messages by which the compute action refuses a point, numbered from 1 as the window has
// always numbered them: an answer to the user, not a fault of the program.
enum class ComputeMessage {
    InvalidValues = 1, // a field that is read is empty or no number
    OutOfRange = 2,    // the point lies outside the accepted area (or, on ETRS89, off the grids)
    NoMapSheet = 3,    // no sheet of any series holds the point
};

// Their texts, in that order. Source: this program's own texts, which every output that refuses
// a point repeats (tests/cli/data).
inline constexpr std::array<std::string_view, 3> ComputeMessages = {
    "Chybné nebo chybějící hodnoty",
    "Hodnoty mimo povolený rozsah",
    "Mimo základní mapy ČR",
};
inline std::string_view ComputeMessageText(ComputeMessage message) {
    return ComputeMessages.at(static_cast<std::size_t>(message) - 1);
}

// Systems whose entry has a height: WGS84 and ETRS89 an ellipsoidal one, plane input a Baltic
// (Bpv) one.
inline bool TakesHeight(InputSystem system) {
    return system == InputSystem::Wgs84 || system == InputSystem::Etrs89 ||
           system == InputSystem::PlaneYx;
}

// Texts of the entry fields, by the window's field names. Plane input (decimal format only)
// takes Y in Edit11, X in Edit12 and the height in Edit13.
struct EntryTexts {
    std::string Edit1, Edit2, Edit3;  // longitude degrees, minutes, seconds
    std::string Edit8, Edit9, Edit10; // latitude degrees, minutes, seconds
    std::string Edit11, Edit12;       // longitude, latitude in decimal degrees
    std::string Edit13;               // height in metres
};

struct CheckedInput {
    long double Latitude;        // decimal degrees north
    long double Longitude;       // decimal degrees east of Greenwich
    long double Height;          // metres; meaningful where TakesHeight
    geodesy::PlanePoint Plane{}; // S-JTSK metres; plane input only
};

// The area in which typed points are accepted, in decimal degrees, and the heights accepted with
// them. All bounds are inclusive. Source: this program's own definition, checked by
// tests/conversion/input_test.cpp.
namespace area {

inline constexpr long double WestLongitude = 12.0L;
inline constexpr long double EastLongitude = 19.0L;
inline constexpr long double SouthLatitude = 48.5L;
inline constexpr long double NorthLatitude = 51.2L;

// Heights (WGS84 input, metres above the ellipsoid) from below the deepest ocean trench to far
// above any aircraft; beyond them the datum shift gives a row that looks right and is not.
inline constexpr long double LowestHeight = -11000.0L;
inline constexpr long double HighestHeight = 100000.0L;

} // namespace area

// Either the checked point or the number of a message (1 or 2). Plane input is message 1 unless
// Y and X are both positive or both negative (east = -Y, north = -X, as GIS software writes
// them); its longitude and latitude come from the inverse projection and must lie in the area.
using InputResult = std::variant<CheckedInput, ComputeMessage>;
InputResult ReadInput(AngleFormat format, InputSystem system, const EntryTexts& texts);

} // namespace trmap
