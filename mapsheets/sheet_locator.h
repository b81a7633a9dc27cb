#pragma once
// Which sheets of the six map series hold a point, and where on each sheet.
#include "mapsheets/reclist.h"

#include <stdexcept>

namespace mapsheets {

// A search that would record a fifth sheet in one series fails the lookup with this.
struct SheetOverflow : std::out_of_range {
    using std::out_of_range::out_of_range;
};

// Holds the working state of a lookup (frame, current series, sheet number, found sheets).
// Not re-entrant; one locator per thread.
class SheetLocator {
public:
    // Searches all six series for the point at S-JTSK X, Y (metres) and writes the caller's
    // six results. A point whose coordinates are not finite lies on no sheet.
    void FindMapSheets(SheetResults& Results, long double X, long double Y);

    // (the search operations and their state are declared here by the implementation)
};

} // namespace mapsheets
