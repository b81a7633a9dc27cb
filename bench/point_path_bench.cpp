// One point through the compute action, from the typed texts to the shown results (reading,
// coordinate chain, sheet lookup and the inverse projection), and through the official
// ETRS89 <-> S-JTSK route both ways with the ČÚZK grids of the source tree (loaded once,
// outside the timing).
#include "conversion/chain.h"
#include "conversion/compute_point.h"
#include "conversion/number_format.h"
#include "geodesy/krovak.h"
#include "geodesy/official/official_route.h"
#include "support/data_directory.h"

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
        const trmap::ChainResult chain =
            trmap::RunCoordinateChain(points[next], trmap::InputSystem::Wgs84);
        trmap::DmsTexts texts = trmap::KrovakInverseTexts(chain.Plane);
        benchmark::DoNotOptimize(texts);
        next = (next + 1) % points.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChainAndInverse)->Unit(benchmark::kMicrosecond);

// A 15 x 12 grid over Czechia, 12.2 to 18.8 degrees east and 48.7 to 51.0 north; the points
// off the correction grid still go through the whole route.
std::vector<geodesy::Etrs89Point> Etrs89AreaGrid() {
    constexpr int Columns = 15;
    constexpr int Rows = 12;
    std::vector<geodesy::Etrs89Point> points;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            points.push_back(
                {48.7L + 2.3L * row / (Rows - 1), 12.2L + 6.6L * column / (Columns - 1), 300.0L});
        }
    }
    return points;
}

void BM_OfficialEtrs89ToSjtsk(benchmark::State& state) {
    const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(support::DataDirectory());
    const std::vector<geodesy::Etrs89Point> points = Etrs89AreaGrid();
    std::size_t next = 0;
    for (auto _ : state) {
        geodesy::SjtskResult result = geodesy::Etrs89ToSjtsk(grids, points[next]);
        benchmark::DoNotOptimize(result);
        next = (next + 1) % points.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OfficialEtrs89ToSjtsk)->Unit(benchmark::kMicrosecond);

void BM_OfficialSjtskToEtrs89(benchmark::State& state) {
    const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(support::DataDirectory());
    std::vector<geodesy::SjtskPoint> points;
    for (const geodesy::Etrs89Point& point : Etrs89AreaGrid()) {
        const geodesy::SjtskResult result =
            geodesy::Etrs89ToSjtsk(grids, point, geodesy::GridCorrection::Skip);
        points.push_back(result.Point);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        geodesy::Etrs89Result result = geodesy::SjtskToEtrs89(grids, points[next]);
        benchmark::DoNotOptimize(result);
        next = (next + 1) % points.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OfficialSjtskToEtrs89)->Unit(benchmark::kMicrosecond);

} // namespace
