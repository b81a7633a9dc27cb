#pragma once
// One point through the stages of the window's compute action: reading and checking, the
// coordinate chain, the map sheet search and the inverse projection.
#include "cli/options.h"
#include "mapsheets/sheet_locator.h"
#include "window/compute/input.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace sjtsk {

struct ConvertedPoint {
    long double X;                     // S-JTSK metres, southward
    long double Y;                     // S-JTSK metres, westward
    std::optional<long double> Height; // metres after the datum shift; WGS84 input only
    std::string Longitude;             // S-JTSK (Bessel) longitude as DmsText, UTF-8
    std::string Latitude;              // S-JTSK (Bessel) latitude as DmsText, UTF-8
    mapsheets::SheetResults Sheets;    // at least one series holds a sheet
};

// The text that tells why a point was not converted.
struct PointFailure {
    std::string Message;
};

using PointOutcome = std::variant<ConvertedPoint, PointFailure>;

PointOutcome ConvertEntry(const trmap::EntryTexts& texts, trmap::AngleFormat format,
                          trmap::InputSystem system);

// One line that holds a point (not blank, not a comment, without its line end).
PointOutcome ConvertLine(std::string_view line, const Options& options);

} // namespace sjtsk
