#include "mapsheets/sheet_locator.h"

#include "mapsheets/smo5_search.h"
#include "mapsheets/zm_series_search.h"

#include <cstdint>

namespace mapsheets {

void SheetLocator::FindSeriesSheets(MapSeries CurrentSeries, const PlanePoint& point,
                                    reclist& found) const {
    if (CurrentSeries == Smo5) {
        FindSmo5Sheets(point, found);
    } else {
        SearchZmSeries(Boxes, CurrentSeries, point, found);
    }
}

void SheetLocator::FindMapSheets(const PlanePoint& point, SheetResults& found) const {
    for (std::int32_t s = Zm200; s <= Smo5; ++s) {
        const auto series = static_cast<MapSeries>(s);
        FindSeriesSheets(series, point, ResultOf(found, series));
    }
}

namespace {

// Built on first use; thread-safe from then on, as it is never changed.
const SheetLocator& TheLocator() {
    static const SheetLocator locator;
    return locator;
}

} // namespace

void FindMapSheets(const PlanePoint& point, SheetResults& found) {
    TheLocator().FindMapSheets(point, found);
}

} // namespace mapsheets
