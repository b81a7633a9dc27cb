#pragma once
// The search of one ZM series, with whole subtrees of sheets skipped by their corner boxes.
#include "mapsheets/reclist.h"
#include "mapsheets/zm_sheet_boxes.h"

namespace mapsheets {

// A point closer than tolerance = scale denominator * this (metres) to a ZM edge passes it on
// either side: 0.05 mm on the map, e.g. 0.5 m at 1:10 000.
inline constexpr long double ZmEdgeTolerancePerScale = 5e-05L;

// How far (metres) outside a sheet's corner box a point of ZM series `series` may lie and
// still pass the exact test of that sheet or of any sheet below it: twice the edge tolerance
// and 1 mm for rounding (see zm_series_search.cpp).
long double ZmBoxMargin(MapSeries series);

// Writes to `found` the sheets of ZM series CurrentSeries (1 to 5) that hold the point (Y, X),
// in ascending N200, Q100, Q50, Last, each with its position; a merged 1:10 000 sheet is
// measured on its partner's frame and named "partner + sheet", with the partner in MergedInto.
// A point whose coordinates are not finite lies on no sheet. Throws SheetOverflow at a fifth
// sheet.
void SearchZmSeries(const ZmSheetBoxes& boxes, MapSeries CurrentSeries, long double X,
                    long double Y, reclist& found);

} // namespace mapsheets
