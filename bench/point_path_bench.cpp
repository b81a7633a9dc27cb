// One point from a checked input to the shown results: coordinate chain, sheet lookup and the
// inverse projection, as the compute action runs them.
#include "geodesy/krovak.h"
#include "mapsheets/sheet_locator.h"
#include "window/compute/chain.h"
#include "window/compute/input.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace {

// A 15 x 12 grid over the accepted area, 12 to 19 degrees east and 48.5 to 51.2 north.
std::vector<trmap::CheckedInput> AreaGrid() {
    constexpr int Columns = 15;
    constexpr int Rows = 12;
    std::vector<trmap::CheckedInput> points;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            points.push_back(
                {12.0L + 7.0L * column / (Columns - 1), 48.5L + 2.7L * row / (Rows - 1), 300.0L});
        }
    }
    return points;
}

void BM_PointPath(benchmark::State& state, trmap::InputSystem system) {
    const std::vector<trmap::CheckedInput> points = AreaGrid();
    mapsheets::FindMapSheets(0.0L, 0.0L); // builds the index outside the timing
    std::size_t next = 0;
    for (auto _ : state) {
        const trmap::ChainResult plane = trmap::RunCoordinateChain(points[next], system);
        mapsheets::SheetResults results = mapsheets::FindMapSheets(plane.X, plane.Y);
        geodesy::DmsTexts texts = geodesy::KrovakInverse(plane.X, plane.Y);
        benchmark::DoNotOptimize(results);
        benchmark::DoNotOptimize(texts);
        next = (next + 1) % points.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_PointPath, Wgs84, trmap::InputSystem::Wgs84)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PointPath, Sjtsk, trmap::InputSystem::Sjtsk)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PointPath, S42, trmap::InputSystem::S42)->Unit(benchmark::kMicrosecond);

// The path without the lookup, to show what the lookup costs within it.
void BM_ChainAndInverse(benchmark::State& state) {
    const std::vector<trmap::CheckedInput> points = AreaGrid();
    std::size_t next = 0;
    for (auto _ : state) {
        const trmap::ChainResult plane =
            trmap::RunCoordinateChain(points[next], trmap::InputSystem::Wgs84);
        geodesy::DmsTexts texts = geodesy::KrovakInverse(plane.X, plane.Y);
        benchmark::DoNotOptimize(texts);
        next = (next + 1) % points.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChainAndInverse)->Unit(benchmark::kMicrosecond);

} // namespace
