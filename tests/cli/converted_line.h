#pragma once
// One line without an ID through the path the batch takes (its fields, then the point written
// over a record), and the row written for a point: for tests that look at a line or a row alone.
#include "batch/output_row.h"
#include "batch/point_line.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace batch::testing {

struct ConvertedLine {
    std::optional<PointFailure> Failure; // why the line holds no point; else Point holds it
    ConvertedPoint Point{};
};

inline ConvertedLine Convert(std::string_view line, const BatchOptions& options,
                             const geodesy::OfficialGrids* grids = nullptr) {
    std::vector<std::string_view> fields;
    const bool decimalComma = TakesDecimalComma(SplitFieldViews(line, fields));
    ConvertedLine converted;
    converted.Failure =
        ConvertFieldViewsInto(converted.Point, fields, options, grids, decimalComma);
    return converted;
}

inline std::string Row(const ConvertedPoint& point, bool full, bool csv = false) {
    std::string row;
    AppendRowText(row, point, full, csv);
    return row;
}

} // namespace batch::testing
