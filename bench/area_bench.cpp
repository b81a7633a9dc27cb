// The sheets of an area: every SMO-5 sheet (20 300) and every ZM 1:10 000 sheet against an
// outline of the republic of our own, some 340 ETRS89 vertices, as sjtsk --sheets smo5
// --within runs it: the outline taken to S-JTSK (its edges cut to 500 m pieces) and each
// sheet's share.
#include "geodesy/official/official_grids.h"
#include "mapsheets/area_faults.h"
#include "mapsheets/sheet_area.h"
#include "mapsheets/sheet_by_name.h"
#include "support/data_directory.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// The border drawn coarsely by hand, clockwise from Aš (longitude, latitude).
constexpr std::array<std::array<double, 2>, 48> Border = {{
    {12.09, 50.32}, {12.32, 50.38}, {12.55, 50.40}, {12.95, 50.48}, {13.30, 50.60},
    {13.55, 50.72}, {13.90, 50.79}, {14.30, 50.88}, {14.40, 51.02}, {14.62, 50.98},
    {14.82, 50.87}, {15.00, 51.01}, {15.25, 50.98}, {15.40, 50.80}, {15.80, 50.74},
    {16.10, 50.66}, {16.35, 50.66}, {16.45, 50.55}, {16.20, 50.44}, {16.45, 50.32},
    {16.85, 50.20}, {16.90, 50.45}, {17.20, 50.40}, {17.70, 50.32}, {17.88, 50.05},
    {18.10, 50.04}, {18.55, 49.92}, {18.85, 49.52}, {18.55, 49.45}, {18.10, 49.10},
    {17.60, 48.85}, {17.20, 48.87}, {16.95, 48.62}, {16.55, 48.80}, {16.10, 48.75},
    {15.60, 48.90}, {15.00, 49.00}, {14.95, 48.77}, {14.70, 48.60}, {14.30, 48.57},
    {13.85, 48.77}, {13.50, 48.95}, {13.10, 49.25}, {12.75, 49.42}, {12.50, 49.70},
    {12.40, 50.00}, {12.20, 50.10}, {12.15, 50.20},
}};

// Each stretch cut into seven with a small wobble across it, as a border winds.
mapsheets::GivenArea Outline() {
    mapsheets::Ring ring;
    for (std::size_t k = 0; k < Border.size(); ++k) {
        const auto& a = Border[k];
        const auto& b = Border[(k + 1) % Border.size()];
        for (int piece = 0; piece < 7; ++piece) {
            const long double t = piece / 7.0L;
            const long double wobble = piece == 0 ? 0.0L : 0.004L * (static_cast<int>((piece * 37 + k) % 5) - 2);
            ring.push_back({a[0] + t * (b[0] - a[0]) - wobble * (b[1] - a[1]),
                            a[1] + t * (b[1] - a[1]) + wobble * (b[0] - a[0])});
        }
    }
    mapsheets::AreaPolygon republic;
    republic.Rings.push_back(ring);
    return {mapsheets::AreaSystem::Etrs89, {republic}};
}

void SheetsOfTheRepublic(benchmark::State& state, mapsheets::MapSeries series) {
    const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(support::DataDirectory());
    const mapsheets::GivenArea outline = Outline();
    const std::vector<std::string> labels{"the republic"};
    if (mapsheets::FindAreaFault(outline.Polygons, labels)) {
        state.SkipWithError("the outline is no area");
        return;
    }
    std::size_t found = 0;
    for (auto _ : state) {
        auto made = mapsheets::SheetArea::Make(outline, labels, {12.0L, 19.0L, 48.5L, 51.2L}, grids);
        auto& area = std::get<mapsheets::SheetArea>(made);
        found = 0;
        mapsheets::ForEachSheet(series, [&](const mapsheets::NamedSheet& sheet) {
            found += area.SharesOf(sheet).has_value() ? 1 : 0;
        });
        benchmark::DoNotOptimize(found);
    }
    state.counters["sheets"] = static_cast<double>(found);
}

void Smo5SheetsOfTheRepublic(benchmark::State& state) {
    SheetsOfTheRepublic(state, mapsheets::Smo5);
}
void Zm10SheetsOfTheRepublic(benchmark::State& state) {
    SheetsOfTheRepublic(state, mapsheets::Zm10);
}
BENCHMARK(Smo5SheetsOfTheRepublic)->Unit(benchmark::kMillisecond);
BENCHMARK(Zm10SheetsOfTheRepublic)->Unit(benchmark::kMillisecond);

} // namespace
