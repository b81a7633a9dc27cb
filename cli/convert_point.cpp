/*
 * Takes a point from text to a computed result or a failure message. The entry points narrow down
 * step by step: a line is split into views, the views become entry texts, and these go to the
 * compute action. The forms ending in Into do the work on a point the caller owns; the others wrap
 * them and return a variant. Failures from a message number, a wrong field count or an overflow
 * all come out as a PointFailure.
 */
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

std::optional<PointFailure> ConvertEntryInto(ConvertedPoint& point, const trmap::EntryTexts& texts,
                                             trmap::AngleFormat format, trmap::InputSystem system,
                                             const geodesy::OfficialGrids* grids) {
    try {
        // Zero means the point was computed; another number picks the message to show.
        const int message = trmap::ComputePointInto(point, format, system, texts, grids);
        if (message != 0) {
            return MessageFailure(message);
        }
        return std::nullopt;
    } catch (const trmap::FloatingPointOverflow& overflow) {
        // The text is copied into the failure, as the exception is gone once the handler ends.
        // Exceptions of types other than these two overflows pass on to the caller.
        return PointFailure{overflow.what()};
    } catch (const mapsheets::SheetOverflow& overflow) {
        return PointFailure{overflow.what()};
    }
}

PointOutcome ConvertEntry(const trmap::EntryTexts& texts, trmap::AngleFormat format,
                          trmap::InputSystem system, const geodesy::OfficialGrids* grids) {
    // Computed where it is returned from (one object on every path): the sheet records are
    // costly to move.
    PointOutcome outcome{std::in_place_type<ConvertedPoint>};
    // The failure is kept apart from the outcome while the point inside it is being filled.
    // Assigning it afterwards destroys that point, so the reference passed here must not be used
    // beyond the call.
    std::optional<PointFailure> failure =
        ConvertEntryInto(std::get<ConvertedPoint>(outcome), texts, format, system, grids);
    if (failure) {
        outcome = std::move(*failure);
    }
    return outcome;
}

PointOutcome ConvertFields(const std::vector<std::string>& fields, const Options& options,
                           const geodesy::OfficialGrids* grids) {
    // The views borrow the characters of `fields`, which the caller holds for the whole call.
    const std::vector<std::string_view> views(fields.begin(), fields.end());
    return ConvertFieldViews(views, options, grids);
}

std::optional<PointFailure> ConvertFieldViewsInto(ConvertedPoint& point,
                                                  std::span<const std::string_view> fields,
                                                  const Options& options,
                                                  const geodesy::OfficialGrids* grids) {
    const std::optional<trmap::EntryTexts> texts =
        EntryTextsFromFieldViews(fields, options.Format, options.System);
    if (!texts) {
        // A wrong number of fields counts as wrong or missing values.
        return MessageFailure(trmap::InvalidValuesMessage);
    }
    return ConvertEntryInto(point, *texts, options.Format, options.System, grids);
}

PointOutcome ConvertFieldViews(std::span<const std::string_view> fields, const Options& options,
                               const geodesy::OfficialGrids* grids) {
    PointOutcome outcome{std::in_place_type<ConvertedPoint>};
    std::optional<PointFailure> failure =
        ConvertFieldViewsInto(std::get<ConvertedPoint>(outcome), fields, options, grids);
    if (failure) {
        outcome = std::move(*failure);
    }
    return outcome;
}

PointOutcome ConvertLine(std::string_view line, const Options& options,
                         const geodesy::OfficialGrids* grids) {
    std::vector<std::string_view> fields;
    // The fields point into `line`, so its characters must stay in place until the conversion
    // returns.
    SplitFieldViews(line, fields);
    return ConvertFieldViews(fields, options, grids);
}

} // namespace sjtsk
