#pragma once
// One point of a line through the compute action.
#include "cli/options.h"
#include "conversion/compute_point.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sjtsk {

using ConvertedPoint = trmap::ComputedPoint;

// The text that tells why a point was not converted.
struct PointFailure {
    std::string Message;
};

using PointOutcome = std::variant<ConvertedPoint, PointFailure>;

// The point written over `point` (whose earlier contents do not matter), or why it was not
// converted, and then `point` holds nothing of meaning. A caller converting many points keeps
// one point and its strings instead of building one a line.
std::optional<PointFailure> ConvertEntryInto(ConvertedPoint& point, const trmap::EntryTexts& texts,
                                             trmap::AngleFormat format, trmap::InputSystem system,
                                             const geodesy::OfficialGrids* grids = nullptr);
std::optional<PointFailure> ConvertFieldViewsInto(ConvertedPoint& point,
                                                  std::span<const std::string_view> fields,
                                                  const Options& options,
                                                  const geodesy::OfficialGrids* grids = nullptr);

// `grids` must be given for ETRS89 input.
PointOutcome ConvertEntry(const trmap::EntryTexts& texts, trmap::AngleFormat format,
                          trmap::InputSystem system, const geodesy::OfficialGrids* grids = nullptr);

// The fields of one point, as SplitFields gives them (without an ID).
PointOutcome ConvertFields(const std::vector<std::string>& fields, const Options& options,
                           const geodesy::OfficialGrids* grids = nullptr);
// The same from views of the fields, as SplitFieldViews gives them.
PointOutcome ConvertFieldViews(std::span<const std::string_view> fields, const Options& options,
                               const geodesy::OfficialGrids* grids = nullptr);

// One line that holds a point (not blank, not a comment, without its line end) and no ID.
PointOutcome ConvertLine(std::string_view line, const Options& options,
                         const geodesy::OfficialGrids* grids = nullptr);

} // namespace sjtsk
