#include "mapsheets/sheet_locator.h"

#include "mapsheets/smo5_search.h"
#include "mapsheets/zm_series_search.h"

#include <cstdint>

namespace mapsheets {

void SheetLocator::FindSeriesSheets(MapSeries CurrentSeries, long double X, long double Y,
                                    reclist& found) const {
    if (CurrentSeries == Smo5) {
        FindSmo5Sheets(X, Y, found);
    } else {
        SearchZmSeries(Boxes, CurrentSeries, X, Y, found);
    }
}

void SheetLocator::FindMapSheets(long double X, long double Y, SheetResults& found) const {
    for (std::int32_t s = Zm200; s <= Smo5; ++s) {
        const auto series = static_cast<MapSeries>(s);
        FindSeriesSheets(series, X, Y, ResultOf(found, series));
    }
}

reclist SheetLocator::FindSeriesSheets(MapSeries CurrentSeries, long double X,
                                       long double Y) const {
    reclist found;
    FindSeriesSheets(CurrentSeries, X, Y, found);
    return found;
}

SheetResults SheetLocator::FindMapSheets(long double X, long double Y) const {
    SheetResults found;
    FindMapSheets(X, Y, found);
    return found;
}

namespace {

// Built on first use; thread-safe from then on, as it is never changed.
const SheetLocator& TheLocator() {
    static const SheetLocator locator;
    return locator;
}

} // namespace

SheetResults FindMapSheets(long double X, long double Y) {
    return TheLocator().FindMapSheets(X, Y);
}

void FindMapSheets(long double X, long double Y, SheetResults& found) {
    TheLocator().FindMapSheets(X, Y, found);
}

reclist FindSeriesSheets(MapSeries series, long double X, long double Y) {
    return TheLocator().FindSeriesSheets(series, X, Y);
}

} // namespace mapsheets
