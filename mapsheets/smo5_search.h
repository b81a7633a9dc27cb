#pragma once
// The search of the SMO-5 series through its sheet lattice.
#include "mapsheets/reclist.h"

namespace mapsheets {

// Writes to `found` the SMO-5 sheets that hold the point (Y, X): a point up to, not including, 0.25
// m outside a sheet's edges lies on it. Hits come in block order (the order of Smo5BlockTable, by
// town name), then by column, then by row, each with FromWest and FromSouth. A NaN or infinite
// point lies on no sheet. Throws SheetOverflow at a fifth sheet.
void FindSmo5Sheets(long double X, long double Y, reclist& found);

} // namespace mapsheets
