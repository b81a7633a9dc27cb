#include "cli/convert_point.h"

#include "cli/line_fields.h"
#include "cli/point_entry.h"
#include "conversion/chain.h"
#include "mapsheets/sheet_locator.h"

#include <utility>

namespace sjtsk {
namespace {

PointFailure MessageFailure(int number) {
    return PointFailure{std::string(trmap::ComputeMessage(number))};
}

} // namespace

PointOutcome ConvertEntry(const trmap::EntryTexts& texts, trmap::AngleFormat format,
                          trmap::InputSystem system, const geodesy::OfficialGrids* grids) {
    try {
        trmap::ComputeOutcome outcome = trmap::ComputePoint(format, system, texts, grids);
        if (const int* message = std::get_if<int>(&outcome)) {
            return MessageFailure(*message);
        }
        return std::move(std::get<trmap::ComputedPoint>(outcome));
    } catch (const trmap::FloatingPointOverflow& overflow) {
        return PointFailure{overflow.what()};
    } catch (const mapsheets::SheetOverflow& overflow) {
        return PointFailure{overflow.what()};
    }
}

PointOutcome ConvertFields(const std::vector<std::string>& fields, const Options& options,
                           const geodesy::OfficialGrids* grids) {
    const std::vector<std::string_view> views(fields.begin(), fields.end());
    return ConvertFieldViews(views, options, grids);
}

PointOutcome ConvertFieldViews(std::span<const std::string_view> fields, const Options& options,
                               const geodesy::OfficialGrids* grids) {
    const std::optional<trmap::EntryTexts> texts =
        EntryTextsFromFieldViews(fields, options.Format, options.System);
    if (!texts) {
        // A wrong number of fields counts as wrong or missing values.
        return MessageFailure(trmap::InvalidValuesMessage);
    }
    return ConvertEntry(*texts, options.Format, options.System, grids);
}

PointOutcome ConvertLine(std::string_view line, const Options& options,
                         const geodesy::OfficialGrids* grids) {
    std::vector<std::string_view> fields;
    SplitFieldViews(line, fields);
    return ConvertFieldViews(fields, options, grids);
}

} // namespace sjtsk
