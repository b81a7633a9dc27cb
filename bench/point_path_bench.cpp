// One point through the compute action, from the typed texts to the shown results: reading,
// coordinate chain, sheet lookup and the inverse projection.
#include "conversion/chain.h"
#include "conversion/compute_point.h"
#include "conversion/number_format.h"
#include "geodesy/krovak.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace {

// A 15 x 12 grid over the accepted area, 12 to 19 degrees east and 48.5 to 51.2 north, as
// decimal-degree entries with a height of 300 m.
std::vector<trmap::EntryTexts> AreaGrid() {
    constexpr int Columns = 15;
    constexpr int Rows = 12;
    std::vector<trmap::EntryTexts> entries;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            trmap::EntryTexts texts;
            texts.Edit11 = trmap::FormatFixed(12.0L + 7.0L * column / (Columns - 1), 0, 9);
            texts.Edit12 = trmap::FormatFixed(48.5L + 2.7L * row / (Rows - 1), 0, 9);
            texts.Edit13 = "300";
            entries.push_back(texts);
        }
    }
    return entries;
}

void BM_PointPath(benchmark::State& state, trmap::InputSystem system) {
    const std::vector<trmap::EntryTexts> entries = AreaGrid();
    std::size_t next = 0;
    for (auto _ : state) {
        trmap::ComputeOutcome outcome =
            trmap::ComputePoint(trmap::AngleFormat::Decimal, system, entries[next]);
        benchmark::DoNotOptimize(outcome);
        next = (next + 1) % entries.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_PointPath, Wgs84, trmap::InputSystem::Wgs84)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PointPath, Sjtsk, trmap::InputSystem::Sjtsk)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PointPath, S42, trmap::InputSystem::S42)->Unit(benchmark::kMicrosecond);

// The chain and the inverse without reading and without the lookup.
void BM_ChainAndInverse(benchmark::State& state) {
    std::vector<trmap::CheckedInput> points;
    for (const trmap::EntryTexts& texts : AreaGrid()) {
        points.push_back(std::get<trmap::CheckedInput>(
            trmap::ReadInput(trmap::AngleFormat::Decimal, trmap::InputSystem::Wgs84, texts)));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const trmap::ChainResult plane =
            trmap::RunCoordinateChain(points[next], trmap::InputSystem::Wgs84);
        trmap::DmsTexts texts = trmap::KrovakInverseTexts(plane.X, plane.Y);
        benchmark::DoNotOptimize(texts);
        next = (next + 1) % points.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChainAndInverse)->Unit(benchmark::kMicrosecond);

} // namespace
