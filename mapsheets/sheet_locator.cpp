#include "mapsheets/sheet_locator.h"

#include "mapsheets/smo5_search.h"
#include "mapsheets/zm_series_search.h"

#include <cstdint>

namespace mapsheets {

reclist SheetLocator::FindSeriesSheets(MapSeries CurrentSeries, long double X,
                                       long double Y) const {
    reclist found =
        CurrentSeries == Smo5 ? FindSmo5Sheets(X, Y) : SearchZmSeries(Boxes, CurrentSeries, X, Y);
    for (std::int32_t k = 0; k < found.Count; ++k) {
        if (!found.MergedInto[k].empty()) {
            found.Names[k] = found.MergedInto[k] + " + " + found.Names[k];
        }
    }
    return found;
}

SheetResults SheetLocator::FindMapSheets(long double X, long double Y) const {
    SheetResults results;
    for (std::int32_t s = Zm200; s <= Smo5; ++s) {
        const auto series = static_cast<MapSeries>(s);
        ResultOf(results, series) = FindSeriesSheets(series, X, Y);
    }
    return results;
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

reclist FindSeriesSheets(MapSeries series, long double X, long double Y) {
    return TheLocator().FindSeriesSheets(series, X, Y);
}

} // namespace mapsheets
