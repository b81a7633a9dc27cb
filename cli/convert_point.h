#pragma once
// One point of a line through the compute action.
#include "cli/options.h"
#include "conversion/compute_point.h"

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
