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
    // Computed where it is returned from (one object on every path): the sheet records are
    // costly to move.
    PointOutcome outcome{std::in_place_type<ConvertedPoint>};
    try {
        const int message = trmap::ComputePointInto(std::get<ConvertedPoint>(outcome), format,
                                                    system, texts, grids);
        if (message != 0) {
            outcome = MessageFailure(message);
        }
    } catch (const trmap::FloatingPointOverflow& overflow) {
        outcome = PointFailure{overflow.what()};
    } catch (const mapsheets::SheetOverflow& overflow) {
        outcome = PointFailure{overflow.what()};
    }
    return outcome;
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
