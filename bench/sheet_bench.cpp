// The map-sheet lookup for points spread over the whole country.
#include "mapsheets/sheet_locator.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace {

struct SjtskPoint {
    long double X; // metres, southward
    long double Y; // metres, westward
};

// A 24 x 30 grid over Y 440 000 to 900 000 m and X 940 000 to 1 230 000 m: points on sheets,
// near their edges and outside every map.
std::vector<SjtskPoint> CountryGrid() {
    constexpr int Columns = 24;
    constexpr int Rows = 30;
    std::vector<SjtskPoint> points;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            points.push_back({940000.0L + 290000.0L * row / (Rows - 1),
                              440000.0L + 460000.0L * column / (Columns - 1)});
        }
    }
    return points;
}

void BM_FindMapSheets(benchmark::State& state) {
    const std::vector<SjtskPoint> points = CountryGrid();
    mapsheets::SheetLocator locator;
    mapsheets::SheetResults results;
    std::size_t next = 0;
    for (auto _ : state) {
        const SjtskPoint& p = points[next];
        locator.FindMapSheets(results, p.X, p.Y);
        benchmark::DoNotOptimize(results);
        next = (next + 1) % points.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindMapSheets)->Unit(benchmark::kMillisecond);

} // namespace
