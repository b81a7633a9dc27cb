#pragma once
// Which sheets of the six map series hold a point, and where on each sheet.
#include "mapsheets/reclist.h"
#include "mapsheets/zm_series_search.h"

namespace mapsheets {

// The sheet search with its index: the corner boxes of every ZM sheet, built by the
// constructor. A lookup keeps nothing, so one const locator serves any number of threads; use
// the free functions below, which share one locator built on first use.
//
// For every point it finds what testing every frame of every series finds, in the same order
// and with the same figures: the index only decides which sheets reach the exact test.
class SheetLocator {
public:
    SheetLocator() = default;

    // The six series for the point at S-JTSK X, Y (metres). A point whose coordinates are not
    // finite lies on no sheet. Slots past a record's Count hold nothing.
    SheetResults FindMapSheets(long double X, long double Y) const;

    // One series: what FindMapSheets puts in that series' record.
    reclist FindSeriesSheets(MapSeries CurrentSeries, long double X, long double Y) const;

    // The same written over `found`, whose earlier contents do not matter: a caller that
    // converts many points reuses one record and its strings instead of building new ones.
    void FindMapSheets(long double X, long double Y, SheetResults& found) const;
    void FindSeriesSheets(MapSeries CurrentSeries, long double X, long double Y,
                          reclist& found) const;

private:
    ZmSheetBoxes Boxes;
};

// The same through the one locator of the process.
SheetResults FindMapSheets(long double X, long double Y);
void FindMapSheets(long double X, long double Y, SheetResults& found);
reclist FindSeriesSheets(MapSeries series, long double X, long double Y);

} // namespace mapsheets
