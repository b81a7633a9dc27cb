#pragma once
// Shared helpers of the map-sheet tests.
#include "mapsheets/sheet_frame.h"
#include "mapsheets/sheet_locator.h"

#include <string>
#include <vector>

namespace mapsheets::testing {

// The six series for the point, in a record of their own.
inline SheetResults Lookup(const PlanePoint& point) {
    SheetResults results;
    FindMapSheets(point, results);
    return results;
}

// Names of slots 1 to Count.
inline std::vector<std::string> NamesOf(const reclist& found) {
    return {found.Names.begin(), found.Names.begin() + found.Count};
}

// Mean of the four corners.
inline PlanePoint CornerMean(const Frame& f) {
    return {.X = (f.Sw.X + f.Nw.X + f.Ne.X + f.Se.X) / 4.0L,
            .Y = (f.Sw.Y + f.Nw.Y + f.Ne.Y + f.Se.Y) / 4.0L};
}

} // namespace mapsheets::testing
