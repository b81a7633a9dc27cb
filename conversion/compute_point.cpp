#include "conversion/compute_point.h"

#include "conversion/chain.h"
#include "conversion/number_format.h"
#include "geodesy/angles.h"
#include "geodesy/classic/krovak.h"
#include "geodesy/classic/units.h"
#include "geodesy/krovak.h"
#include "geodesy/official/krovak_epsg.h"
#include "geodesy/official/official_route.h"
#include "mapsheets/sheet_locator.h"

#include <optional>
#include <utility>

namespace trmap {
namespace {

// The S-JTSK point and the height shown with it, or a message. Kept apart from ComputedPoint,
// whose sheet records are costly to move.
struct PlaneOrMessage {
    geodesy::PlanePoint Plane{};
    std::optional<long double> Height;
    std::optional<geodesy::Etrs89Position> Etrs89;
    std::optional<ComputeMessage> Message;
};

PlaneOrMessage OnTheChain(const CheckedInput& input, InputSystem system) {
    const ChainResult chain = RunCoordinateChain(input, system);
    PlaneOrMessage result;
    result.Plane = chain.Plane;
    if (system == InputSystem::Wgs84) {
        result.Height = chain.BesselHeight;
    }
    return result;
}

// The official route: X, Y of S-JTSK and the Baltic height; off the grids out of range.
PlaneOrMessage OnTheOfficialRoute(const CheckedInput& input, const geodesy::OfficialGrids* grids) {
    const geodesy::SjtskResult official = geodesy::Etrs89ToSjtsk(
        geodesy::RequireGrids(grids), {input.Latitude, input.Longitude, input.Height});
    PlaneOrMessage result;
    if (official.Outcome != geodesy::OfficialOutcome::Converted) {
        result.Message = ComputeMessage::OutOfRange;
        return result;
    }
    result.Plane = official.Point.Plane;
    result.Height = official.Point.Height;
    result.Etrs89 =
        geodesy::Etrs89Position{.Latitude = input.Latitude, .Longitude = input.Longitude};
    return result;
}

PlaneOrMessage AsTyped(const CheckedInput& input) {
    PlaneOrMessage result;
    result.Plane = input.Plane;
    result.Height = input.Height;
    return result;
}

// The Bessel longitude and latitude back from the plane point as DmsText: on the official route
// with the EPSG Krovak, else with the window's inverse.
void SetAnglesBack(ComputedPoint& point, InputSystem system) {
    DmsTexts angles =
        system == InputSystem::Etrs89
            ? OfficialInverseTexts(geodesy::KrovakInverse(geodesy::EpsgKrovak(), point.Plane))
            : KrovakInverseTexts(point.Plane);
    point.Longitude = std::move(angles.Longitude);
    point.Latitude = std::move(angles.Latitude);
}

PlaneOrMessage PlaneOf(const CheckedInput& input, InputSystem system,
                       const geodesy::OfficialGrids* grids) {
    switch (system) {
    case InputSystem::Etrs89:
        return OnTheOfficialRoute(input, grids);
    case InputSystem::PlaneYx:
        return AsTyped(input);
    case InputSystem::Wgs84:
    case InputSystem::Sjtsk:
    case InputSystem::S42:
        break;
    }
    return OnTheChain(input, system);
}

// Whether the point lies on some map sheet, searched as far as `search` asks.
bool FindsSomeSheet(ComputedPoint& point, SheetSearch search) {
    if (search == SheetSearch::OnSomeSheet) {
        return mapsheets::OnSomeSheet(point.Plane);
    }
    mapsheets::FindMapSheets(point.Plane, point.Sheets);
    return mapsheets::TotalSheetCount(point.Sheets) > 0;
}

} // namespace

std::optional<ComputeMessage> ComputePointInto(ComputedPoint& point, AngleFormat format,
                                               InputSystem system, const EntryTexts& texts,
                                               const geodesy::OfficialGrids* grids,
                                               SheetSearch search) {
    const InputResult input = ReadInput(format, system, texts);
    if (const ComputeMessage* message = std::get_if<ComputeMessage>(&input)) {
        return *message;
    }
    const PlaneOrMessage placed = PlaneOf(std::get<CheckedInput>(input), system, grids);
    if (placed.Message) {
        return placed.Message;
    }
    point.Plane = placed.Plane;
    point.Height = placed.Height;
    point.Etrs89 = placed.Etrs89;
    if (!FindsSomeSheet(point, search)) {
        return ComputeMessage::NoMapSheet;
    }
    SetAnglesBack(point, system);
    return std::nullopt;
}

ComputeOutcome ComputePoint(AngleFormat format, InputSystem system, const EntryTexts& texts,
                            const geodesy::OfficialGrids* grids) {
    // Built in place and returned as it stands: the sheet records are costly to move.
    ComputeOutcome outcome{std::in_place_type<ComputedPoint>};
    const std::optional<ComputeMessage> message =
        ComputePointInto(std::get<ComputedPoint>(outcome), format, system, texts, grids);
    if (message) {
        outcome = *message;
    }
    return outcome;
}

DmsTexts KrovakInverseTexts(const geodesy::PlanePoint& plane) {
    const geodesy::classic::GeographicDegrees point = geodesy::classic::KrovakInverseDegrees(plane);
    DmsTexts texts;
    texts.Latitude = DmsText(point.Latitude);
    texts.Longitude = DmsText(point.Longitude);
    return texts;
}

DmsTexts OfficialInverseTexts(const geodesy::KrovakGeographic& back) {
    DmsTexts texts;
    texts.Latitude = DmsText(back.Latitude * geodesy::classic::RadianFactor);
    texts.Longitude = DmsText(back.LongitudeFerro * geodesy::classic::RadianFactor -
                              geodesy::EpsgFerroOffsetDegrees);
    return texts;
}

} // namespace trmap
