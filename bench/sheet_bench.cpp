// The map-sheet lookup for points spread over the whole country.
#include "mapsheets/sheet_locator.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// A 24 x 30 grid over Y 440 000 to 900 000 m and X 940 000 to 1 230 000 m: points on sheets,
// near their edges and outside every map.
std::vector<geodesy::PlanePoint> CountryGrid() {
    constexpr int Columns = 24;
    constexpr int Rows = 30;
    std::vector<geodesy::PlanePoint> points;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            points.push_back({.X = 940000.0L + 290000.0L * row / (Rows - 1),
                              .Y = 440000.0L + 460000.0L * column / (Columns - 1)});
        }
    }
    return points;
}

// 4 096 points uniform over Y 400 000 to 950 000 m and X 930 000 to 1 250 000 m.
std::vector<geodesy::PlanePoint> RandomPoints() {
    std::mt19937_64 random(1);
    const auto unit = [&] { return static_cast<long double>(random()) * 0x1p-64L; };
    std::vector<geodesy::PlanePoint> points;
    for (int k = 0; k < 4096; ++k) {
        const long double X = 930000.0L + 320000.0L * unit();
        points.push_back({.X = X, .Y = 400000.0L + 550000.0L * unit()});
    }
    return points;
}

void BM_FindMapSheets(benchmark::State& state) {
    const std::vector<geodesy::PlanePoint> points = CountryGrid();
    mapsheets::SheetResults first;
    mapsheets::FindMapSheets({.X = 0.0L, .Y = 0.0L}, first); // builds the index outside the timing
    std::size_t next = 0;
    for (auto _ : state) {
        const geodesy::PlanePoint& p = points[next];
        mapsheets::SheetResults results;
        mapsheets::FindMapSheets(p, results);
        benchmark::DoNotOptimize(results);
        next = (next + 1) % points.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindMapSheets)->Unit(benchmark::kMicrosecond);

// One series at a time, over random points.
void BM_FindSeriesSheets(benchmark::State& state) {
    const auto series = static_cast<mapsheets::MapSeries>(state.range(0));
    const std::vector<geodesy::PlanePoint> points = RandomPoints();
    const mapsheets::SheetLocator locator;
    std::size_t next = 0;
    for (auto _ : state) {
        const geodesy::PlanePoint& p = points[next];
        mapsheets::reclist found;
        locator.FindSeriesSheets(series, p, found);
        benchmark::DoNotOptimize(found);
        next = (next + 1) % points.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindSeriesSheets)
    ->ArgName("series")
    ->DenseRange(mapsheets::Zm200, mapsheets::Smo5)
    ->Unit(benchmark::kMicrosecond);

// Whether a point lies on some sheet, as sjtsk without --full asks it.
void BM_OnSomeSheet(benchmark::State& state) {
    const std::vector<geodesy::PlanePoint> points = RandomPoints();
    const mapsheets::SheetLocator locator;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(locator.OnSomeSheet(points[next]));
        next = (next + 1) % points.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OnSomeSheet)->Unit(benchmark::kMicrosecond);

// Building the index of every series: once per process, each series' on its first search.
void BM_BuildIndex(benchmark::State& state) {
    for (auto _ : state) {
        const mapsheets::SheetLocator locator;
        mapsheets::SheetResults results;
        locator.FindMapSheets({.X = 0.0L, .Y = 0.0L}, results);
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

} // namespace
