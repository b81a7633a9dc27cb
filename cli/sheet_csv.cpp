/*
 * Builds the CSV text of one sheet: each corner of its frame is converted to ETRS89 and becomes
 * one row after the header.
 */
#include "cli/sheet_csv.h"

#include "cli/sheet_points.h"
#include "conversion/number_format.h"

#include <array>

namespace sjtsk {

std::string SheetCsv(const mapsheets::NamedSheet& sheet, const geodesy::OfficialGrids& grids) {
    struct Corner {
        const char* Label;
        mapsheets::FramePoint Point;
    };
    const mapsheets::Frame& f = sheet.Corners;
    // The rows come out in this order.
    const std::array<Corner, 4> corners = {
        {{"SW", f.Sw}, {"NW", f.Nw}, {"NE", f.Ne}, {"SE", f.Se}}};
    std::string csv(SheetCsvHeader);
    for (const Corner& corner : corners) {
        // Converted once for each corner, because the position and the ON_GRID flag must come from
        // the same result.
        const LonLat position = SheetPointToEtrs89(grids, corner.Point);
        csv += sheet.Name + "," + corner.Label + "," + trmap::FixedText(corner.Point.Y, 0, 3) +
               "," + trmap::FixedText(corner.Point.X, 0, 3) + "," +
               trmap::FixedText(position.Longitude, 0, 9) + "," +
               trmap::FixedText(position.Latitude, 0, 9) + "," + (position.OnGrid ? "1" : "0") +
               "\n";
    }
    return csv;
}

} // namespace sjtsk
