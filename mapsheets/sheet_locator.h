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

    // The six series for an S-JTSK point, written over `found`, whose earlier contents do not
    // matter: a caller that converts many points reuses one record and its strings instead of
    // building new ones. A point whose coordinates are not finite lies on no sheet. Slots past
    // a record's Count hold nothing.
    void FindMapSheets(const PlanePoint& point, SheetResults& found) const;

    // One series: what FindMapSheets puts in that series' record.
    void FindSeriesSheets(MapSeries CurrentSeries, const PlanePoint& point, reclist& found) const;

private:
    ZmSheetBoxes Boxes;
};

// The same through the one locator of the process.
void FindMapSheets(const PlanePoint& point, SheetResults& found);

} // namespace mapsheets
