// The current map series per point, as sjtsk --ztm works them out: the five ZTM/S-JTSK codes
// with the positions on the sheets and the six ZTM/ETRS89 codes, each from the point's ZTM 5
// sheet; TM33 and the tile's code.
#include "geodesy/official/tm33.h"
#include "mapsheets/tm33_tile.h"
#include "mapsheets/ztm_etrs89.h"
#include "mapsheets/ztm_sjtsk.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// The S-JTSK benchmark reads the first member only, the other two benchmarks the second only.
struct Place {
    geodesy::PlanePoint Sjtsk;
    geodesy::Etrs89Position Etrs89;
};

// A 15 x 12 grid over the country; S-JTSK and ETRS89 need not be the same point here.
std::vector<Place> Places() {
    // Dividing by 11 and 14, one less than the counts of rows and columns, puts the last row and
    // column on the far bounds: row 11 gives X 940 000 + 280 000 = 1 220 000. The products are
    // long double, so no step is lost to integer division.
    std::vector<Place> places;
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 15; ++column) {
            places.push_back({.Sjtsk = {.X = 940000.0L + 280000.0L * row / 11,
                                        .Y = 440000.0L + 460000.0L * column / 14},
                              .Etrs89 = {.Latitude = 48.7L + 2.3L * row / 11,
                                         .Longitude = 12.2L + 6.6L * column / 14}});
        }
    }
    return places;
}

constexpr mapsheets::ZtmLevel SjtskLevels[] = {
    mapsheets::ZtmLevel::Ztm100, mapsheets::ZtmLevel::Ztm50, mapsheets::ZtmLevel::Ztm25,
    mapsheets::ZtmLevel::Ztm10, mapsheets::ZtmLevel::Ztm5};

void BM_ZtmSjtskCodesAndPositions(benchmark::State& state) {
    // The places are made before the loop, outside the timing.
    const std::vector<Place> places = Places();
    std::size_t next = 0;
    for (auto _ : state) {
        const Place& p = places[next];
        // The point is searched for once per iteration. Places has to keep to points that have a
        // ZTM 5 sheet, because *ztm5 below needs a value.
        const auto ztm5 = mapsheets::ZtmSjtskSheetAt(mapsheets::ZtmLevel::Ztm5, p.Sjtsk);
        std::string codes;
        for (const mapsheets::ZtmLevel level : SjtskLevels) {
            // Each level starts from the sheet found above and not from the point, ZTM 5 itself
            // included.
            const mapsheets::ZtmSjtskSheet sheet = mapsheets::ZtmSjtskSheetHolding(level, *ztm5);
            mapsheets::AppendZtmSjtskCode(codes, sheet);
            mapsheets::EdgeDistances position = mapsheets::ZtmSjtskPosition(sheet, p.Sjtsk);
            // The position is replaced at each level, so it has to be marked as used inside the
            // inner loop.
            benchmark::DoNotOptimize(position);
        }
        benchmark::DoNotOptimize(codes);
        next = (next + 1) % places.size();
    }
    // An item is one point with all its levels, not one code.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ZtmSjtskCodesAndPositions);

void BM_ZtmEtrs89Codes(benchmark::State& state) {
    const std::vector<Place> places = Places();
    std::size_t next = 0;
    for (auto _ : state) {
        const Place& p = places[next];
        const auto ztm5 = mapsheets::ZtmEtrs89SheetAt(mapsheets::ZtmLevel::Ztm5, p.Etrs89);
        // A new string for each point keeps the codes from piling up, and its allocations are part
        // of the time.
        std::string codes;
        for (const mapsheets::ZtmLevel level : mapsheets::ZtmLevels) {
            mapsheets::AppendZtmEtrs89Code(codes, mapsheets::ZtmEtrs89SheetHolding(level, *ztm5));
        }
        benchmark::DoNotOptimize(codes);
        next = (next + 1) % places.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ZtmEtrs89Codes);

void BM_Tm33AndTile(benchmark::State& state) {
    const std::vector<Place> places = Places();
    std::size_t next = 0;
    for (auto _ : state) {
        const Place& p = places[next];
        const geodesy::Tm33Point point = geodesy::Etrs89ToTm33(p.Etrs89);
        // As above, the grid must stay where Tm33TileAt finds a tile, since its result is
        // dereferenced here.
        std::string code = mapsheets::Tm33TileCode(*mapsheets::Tm33TileAt(point));
        benchmark::DoNotOptimize(code);
        // After the last of the 180 places the index returns to 0, so any number of iterations can
        // run.
        next = (next + 1) % places.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Tm33AndTile);

} // namespace
