#pragma once
// The sheet a series shows for a point: the first one found, with its distances from the west
// and the south edge in millimetres on the printed sheet.
#include "mapsheets/reclist.h"

#include <optional>
#include <string_view>

namespace trmap {

struct ShownSheet {
    std::string_view Name; // as listed, a view into the results; merged: "partner + sheet"
    long double Z;         // from the west edge, positive east
    long double J;         // from the south edge, positive north
};

// ZM sheets show J across the south edge (AboveSouth), SMO-5 sheets from the south edge line
// (FromSouth). Nothing when the series holds no sheet.
inline std::optional<ShownSheet> FirstShownSheet(const mapsheets::SheetResults& results,
                                                 mapsheets::MapSeries series) {
    const mapsheets::reclist& found = mapsheets::ResultOf(results, series);
    if (found.Count < 1) {
        return std::nullopt;
    }
    const long double j = series == mapsheets::Smo5 ? found.FromSouth[0] : found.AboveSouth[0];
    return ShownSheet{found.Names[0], found.FromWest[0], j};
}

} // namespace trmap
