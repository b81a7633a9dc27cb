#include "conversion/compute_point.h"

#include "conversion/chain.h"
#include "geodesy/krovak.h"
#include "mapsheets/sheet_locator.h"

#include <utility>

namespace trmap {

ComputeOutcome ComputePoint(AngleFormat format, InputSystem system, const EntryTexts& texts) {
    const InputResult input = ReadInput(format, system, texts);
    if (const int* message = std::get_if<int>(&input)) {
        return *message;
    }
    const ChainResult plane = RunCoordinateChain(std::get<CheckedInput>(input), system);
    ComputedPoint point{};
    point.X = plane.X;
    point.Y = plane.Y;
    if (system == InputSystem::Wgs84) {
        point.Height = plane.BesselHeight;
    }
    mapsheets::SheetLocator locator;
    locator.FindMapSheets(point.Sheets, point.X, point.Y);
    if (mapsheets::TotalSheetCount(point.Sheets) < 1) {
        return NoMapSheetMessage;
    }
    geodesy::DmsTexts angles = geodesy::KrovakInverse(point.X, point.Y);
    point.Longitude = std::move(angles.Longitude);
    point.Latitude = std::move(angles.Latitude);
    return point;
}

} // namespace trmap
