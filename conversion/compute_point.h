#pragma once
// The compute action on one typed point: reading and checking the entry, the coordinate chain,
// the map sheet search and the inverse projection. The window displays its result and sjtsk
// writes it as a row; neither repeats a stage.
#include "conversion/input.h"
#include "mapsheets/reclist.h"

#include <optional>
#include <string>
#include <variant>

namespace trmap {

struct ComputedPoint {
    long double X;                     // S-JTSK metres, southward
    long double Y;                     // S-JTSK metres, westward
    std::optional<long double> Height; // metres after the datum shift; WGS84 input only
    std::string Longitude;             // S-JTSK (Bessel) longitude as DmsText, UTF-8
    std::string Latitude;              // S-JTSK (Bessel) latitude as DmsText, UTF-8
    mapsheets::SheetResults Sheets;    // at least one series holds a sheet
};

// Either the computed point or the number of the message that refuses it (1 to 3).
using ComputeOutcome = std::variant<ComputedPoint, int>;

// Throws FloatingPointOverflow when the chain gives a result that is not finite, and
// mapsheets::SheetOverflow when a series would hold a fifth sheet.
ComputeOutcome ComputePoint(AngleFormat format, InputSystem system, const EntryTexts& texts);

} // namespace trmap
