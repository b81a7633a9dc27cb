#pragma once
// Which sheets of the six map series hold a point, and where on each sheet.
#include "mapsheets/reclist.h"
#include "mapsheets/zm_series_search.h"

#include <array>
#include <mutex>
#include <optional>

namespace mapsheets {

// The sheet search with its index: per ZM series the corner boxes and edge lines of every sheet
// and a grid of candidates, each series' built on its first search. A lookup keeps nothing, so
// one const locator serves any number of threads; use the free functions below, which share
// one locator.
//
// For every point it finds what testing every frame of every series finds, in the same order
// and with the same figures: the index only decides which sheets reach the exact test.
class SheetLocator {
public:
    SheetLocator() = default;
    SheetLocator(const SheetLocator&) = delete;
    SheetLocator& operator=(const SheetLocator&) = delete;

    // The six series for an S-JTSK point, written over `found`, whose earlier contents do not
    // matter: a caller that converts many points reuses one record and its strings instead of
    // building new ones. A point whose coordinates are not finite lies on no sheet. Slots past
    // a record's Count hold nothing.
    void FindMapSheets(const PlanePoint& point, SheetResults& found) const;

    // One series: what FindMapSheets puts in that series' record.
    void FindSeriesSheets(MapSeries CurrentSeries, const PlanePoint& point, reclist& found) const;

    // Whether FindMapSheets finds a sheet in some series (TotalSheetCount > 0), asked of the
    // series with the fewest and largest sheets: a point that lies on a sheet of ZM 1:100 000
    // to 1:10 000 lies on the sheet of the series above that it was cut from (each sheet's
    // accepted points lie within those of its parent, whose edge tolerance is larger), so
    // ZM 1:200 000 and SMO-5 answer for all six.
    bool OnSomeSheet(const PlanePoint& point) const;

    // Builds the index of every ZM series now, on `threads` threads (the calling one among
    // them), the largest series first, rather than each at its first search: a run that
    // searches every series has them all sooner. What a search finds does not change.
    void BuildIndexes(unsigned threads) const;

private:
    const ZmSeriesIndex& Index(MapSeries series) const;

    // Series s at index s - 1, each built once, by the first search that needs it.
    mutable std::array<std::once_flag, Zm10> Built;
    mutable std::array<std::optional<ZmSeriesIndex>, Zm10> Indexes;
};

// The same through the one locator of the process.
void FindMapSheets(const PlanePoint& point, SheetResults& found);
void FindSeriesSheets(MapSeries series, const PlanePoint& point, reclist& found);
bool OnSomeSheet(const PlanePoint& point);
void BuildSheetIndexes(unsigned threads);

} // namespace mapsheets
