#include "conversion/compute_point.h"

#include "conversion/chain.h"
#include "conversion/number_format.h"
#include "geodesy/angles.h"
#include "geodesy/krovak.h"
#include "geodesy/krovak_epsg.h"
#include "geodesy/official_route.h"
#include "mapsheets/sheet_locator.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace trmap {
namespace {

// S-JTSK X, Y (metres) and the height shown with them, or a message. Kept apart from
// ComputedPoint, whose sheet records are costly to move.
struct Plane {
    long double X = 0.0L;
    long double Y = 0.0L;
    std::optional<long double> Height;
};
struct PlaneOrMessage {
    Plane Point{};
    int Message = 0;
};

PlaneOrMessage OnTheChain(const CheckedInput& input, InputSystem system) {
    const ChainResult plane = RunCoordinateChain(input, system);
    PlaneOrMessage result;
    result.Point.X = plane.X;
    result.Point.Y = plane.Y;
    if (system == InputSystem::Wgs84) {
        result.Point.Height = plane.BesselHeight;
    }
    return result;
}

// The official route: X, Y of S-JTSK and the Baltic height; off the grids out of range.
PlaneOrMessage OnTheOfficialRoute(const CheckedInput& input, const geodesy::OfficialGrids* grids) {
    if (grids == nullptr) {
        throw std::invalid_argument("the official route needs the ČÚZK grids");
    }
    const geodesy::SjtskResult official =
        geodesy::Etrs89ToSjtsk(*grids, {input.Latitude, input.Longitude, input.Height});
    PlaneOrMessage result;
    if (official.Outcome != geodesy::OfficialOutcome::Converted) {
        result.Message = OutOfRangeMessage;
        return result;
    }
    result.Point.X = official.Point.X;
    result.Point.Y = official.Point.Y;
    result.Point.Height = official.Point.Height;
    return result;
}

PlaneOrMessage AsTyped(const CheckedInput& input) {
    PlaneOrMessage result;
    result.Point.X = input.X;
    result.Point.Y = input.Y;
    result.Point.Height = input.Height;
    return result;
}

// The Bessel longitude and latitude back from X, Y as DmsText: on the official route with the
// EPSG Krovak, else with the window's inverse.
void SetAnglesBack(ComputedPoint& point, InputSystem system) {
    if (system == InputSystem::Etrs89) {
        const geodesy::KrovakGeographic back =
            geodesy::KrovakInverse(geodesy::EpsgKrovak(), point.X, point.Y);
        point.Longitude =
            DmsText(back.LongitudeFerro * geodesy::RadianFactor - geodesy::EpsgFerroOffsetDegrees);
        point.Latitude = DmsText(back.Latitude * geodesy::RadianFactor);
        return;
    }
    DmsTexts angles = KrovakInverseTexts(point.X, point.Y);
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

} // namespace

int ComputePointInto(ComputedPoint& point, AngleFormat format, InputSystem system,
                     const EntryTexts& texts, const geodesy::OfficialGrids* grids) {
    const InputResult input = ReadInput(format, system, texts);
    if (const int* message = std::get_if<int>(&input)) {
        return *message;
    }
    const PlaneOrMessage plane = PlaneOf(std::get<CheckedInput>(input), system, grids);
    if (plane.Message != 0) {
        return plane.Message;
    }
    point.X = plane.Point.X;
    point.Y = plane.Point.Y;
    point.Height = plane.Point.Height;
    mapsheets::FindMapSheets(point.X, point.Y, point.Sheets);
    if (mapsheets::TotalSheetCount(point.Sheets) < 1) {
        return NoMapSheetMessage;
    }
    SetAnglesBack(point, system);
    return 0;
}

ComputeOutcome ComputePoint(AngleFormat format, InputSystem system, const EntryTexts& texts,
                            const geodesy::OfficialGrids* grids) {
    // Built in place and returned as it stands: the sheet records are costly to move.
    ComputeOutcome outcome{std::in_place_type<ComputedPoint>};
    const int message =
        ComputePointInto(std::get<ComputedPoint>(outcome), format, system, texts, grids);
    if (message != 0) {
        outcome = message;
    }
    return outcome;
}

DmsTexts KrovakInverseTexts(long double X, long double Y) {
    const geodesy::GeographicDegrees point = geodesy::KrovakInverseDegrees(X, Y);
    DmsTexts texts;
    texts.Latitude = DmsText(point.Latitude);
    texts.Longitude = DmsText(point.Longitude);
    return texts;
}

} // namespace trmap
