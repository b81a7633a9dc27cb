#include "mapsheets/sheet_locator.h"

#include "mapsheets/smo5_search.h"
#include "mapsheets/zm_series_search.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

namespace mapsheets {

const ZmSeriesIndex& SheetLocator::Index(MapSeries series) const {
    std::call_once(Built[series - 1], [&] { Indexes[series - 1].emplace(series); });
    return *Indexes[series - 1];
}

void SheetLocator::FindSeriesSheets(MapSeries CurrentSeries, const PlanePoint& point,
                                    reclist& found) const {
    if (CurrentSeries == Smo5) {
        FindSmo5Sheets(point, found);
    } else {
        SearchZmSeries(Index(CurrentSeries), point, found);
    }
}

void SheetLocator::FindMapSheets(const PlanePoint& point, SheetResults& found) const {
    for (std::int32_t s = Zm200; s <= Smo5; ++s) {
        const auto series = static_cast<MapSeries>(s);
        FindSeriesSheets(series, point, ResultOf(found, series));
    }
}

bool SheetLocator::OnSomeSheet(const PlanePoint& point) const {
    return OnZmSheet(Index(Zm200), point) || OnSmo5Sheet(point);
}

void SheetLocator::BuildIndexes(unsigned threads) const {
    // Largest first: 1:10 000 takes some two thirds of the time of all five.
    constexpr std::array<MapSeries, Zm10> bySize{Zm10, Zm25, Zm50, Zm100, Zm200};
    std::atomic<std::size_t> next{0};
    // An index that fails to build (out of memory) is left unbuilt: the first search of its
    // series tries again and reports the failure where a point's failure is reported.
    const auto buildNext = [&] {
        for (std::size_t k = next++; k < bySize.size(); k = next++) {
            try {
                Index(bySize[k]);
            } catch (const std::exception&) {
            }
        }
    };
    std::vector<std::jthread> helpers;
    try {
        for (unsigned t = 1; t < std::min<unsigned>(threads, bySize.size()); ++t) {
            helpers.emplace_back(buildNext);
        }
    } catch (const std::exception&) {
        // No thread to spare: those started and this one build them all.
    }
    buildNext();
}

namespace {

// Thread-safe, as it is never changed but for the series indexes it builds once each.
const SheetLocator& TheLocator() {
    static const SheetLocator locator;
    return locator;
}

} // namespace

void FindMapSheets(const PlanePoint& point, SheetResults& found) {
    TheLocator().FindMapSheets(point, found);
}

void FindSeriesSheets(MapSeries series, const PlanePoint& point, reclist& found) {
    TheLocator().FindSeriesSheets(series, point, found);
}

bool OnSomeSheet(const PlanePoint& point) {
    return TheLocator().OnSomeSheet(point);
}

void BuildSheetIndexes(unsigned threads) {
    TheLocator().BuildIndexes(threads);
}

} // namespace mapsheets
