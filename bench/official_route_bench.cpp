// The official ETRS89 <-> S-JTSK route per point, both ways, with the ČÚZK grids of the source
// tree (loaded once, outside the timing).
#include "geodesy/data_directory.h"
#include "geodesy/official_route.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace {

// A 15 x 12 grid over Czechia, 12.2 to 18.8 degrees east and 48.7 to 51.0 north; the points
// off the correction grid still go through the whole route.
std::vector<geodesy::Etrs89Point> AreaGrid() {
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
    const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(geodesy::DataDirectory());
    const std::vector<geodesy::Etrs89Point> points = AreaGrid();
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
    const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(geodesy::DataDirectory());
    std::vector<geodesy::SjtskPoint> points;
    for (const geodesy::Etrs89Point& point : AreaGrid()) {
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
