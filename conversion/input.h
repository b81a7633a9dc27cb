#pragma once
// Reading the typed texts of the entry fields into a checked point.
#include "geodesy/extended.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace trmap {

enum class InputSystem { Wgs84, Sjtsk, S42 };
enum class AngleFormat { Dms, Decimal };

// The messages of the compute action, numbered from 1.
inline constexpr std::array<std::string_view, 3> ComputeMessages = {
    "Chybné nebo chybějící hodnoty", // 1: a field that is read is empty or no number
    "Hodnoty mimo povolený rozsah",  // 2: the point lies outside the accepted area
    "Mimo základní mapy ČR",         // 3: no sheet of any series holds the point
};
inline constexpr int InvalidValuesMessage = 1;
inline constexpr int OutOfRangeMessage = 2;
inline constexpr int NoMapSheetMessage = 3;
inline std::string_view ComputeMessage(int number) {
    return ComputeMessages.at(number - 1);
}

// Texts of the entry fields, by the window's field names.
struct EntryTexts {
    std::string Edit1, Edit2, Edit3;  // longitude degrees, minutes, seconds
    std::string Edit8, Edit9, Edit10; // latitude degrees, minutes, seconds
    std::string Edit11, Edit12;       // longitude, latitude in decimal degrees
    std::string Edit13;               // height in metres
};

struct CheckedInput {
    long double Longitude; // decimal degrees east of Greenwich
    long double Latitude;  // decimal degrees north
    long double Height;    // metres; meaningful for Wgs84 only
};

// Value and the 1-based position of the first character that breaks the number syntax
// (0 when the whole text is a number). The full stop is the decimal separator, always.
// A number beyond the range of long double (1e5000) reads as an infinity, one below it
// (1e-5000) as zero or a subnormal; ReadInput answers an infinity with message 2.
struct ParsedNumber {
    long double Value;
    std::size_t ErrorPosition;
};
ParsedNumber ParseNumber(std::string_view text);

// Either the checked point or the number of a message (1 or 2).
using InputResult = std::variant<CheckedInput, int>;
InputResult ReadInput(AngleFormat format, InputSystem system, const EntryTexts& texts);

} // namespace trmap
