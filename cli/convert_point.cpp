#include "cli/convert_point.h"

#include "cli/line_fields.h"
#include "cli/point_entry.h"
#include "geodesy/krovak.h"
#include "window/compute/chain.h"

#include <utility>

namespace sjtsk {
namespace {

PointFailure MessageFailure(int number) {
    return PointFailure{std::string(trmap::ComputeMessage(number))};
}

PointOutcome ConvertChecked(const trmap::CheckedInput& input, trmap::InputSystem system) {
    const trmap::ChainResult plane = trmap::RunCoordinateChain(input, system);
    ConvertedPoint point{};
    point.X = plane.X;
    point.Y = plane.Y;
    if (system == trmap::InputSystem::Wgs84) {
        point.Height = plane.BesselHeight;
    }
    point.Sheets = mapsheets::FindMapSheets(point.X, point.Y);
    if (mapsheets::TotalSheetCount(point.Sheets) < 1) {
        return MessageFailure(trmap::NoMapSheetMessage);
    }
    geodesy::DmsTexts angles = geodesy::KrovakInverse(point.X, point.Y);
    point.Longitude = std::move(angles.Longitude);
    point.Latitude = std::move(angles.Latitude);
    return point;
}

} // namespace

PointOutcome ConvertEntry(const trmap::EntryTexts& texts, trmap::AngleFormat format,
                          trmap::InputSystem system) {
    try {
        const trmap::InputResult input = trmap::ReadInput(format, system, texts);
        if (const int* message = std::get_if<int>(&input)) {
            return MessageFailure(*message);
        }
        return ConvertChecked(std::get<trmap::CheckedInput>(input), system);
    } catch (const trmap::FloatingPointOverflow& overflow) {
        return PointFailure{overflow.what()};
    } catch (const mapsheets::SheetOverflow& overflow) {
        return PointFailure{overflow.what()};
    }
}

PointOutcome ConvertLine(std::string_view line, const Options& options) {
    const std::optional<trmap::EntryTexts> texts =
        EntryTextsFromFields(SplitFields(line), options.Format, options.System);
    if (!texts) {
        // A wrong number of fields counts as wrong or missing values.
        return MessageFailure(trmap::InvalidValuesMessage);
    }
    return ConvertEntry(*texts, options.Format, options.System);
}

} // namespace sjtsk
