// FormatFixed on top of FixedText: the batch output's "%20.3f" with a point, the window's with a
// decimal comma.
#include "conversion/number_format.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// 1024 S-JTSK coordinates in metres with all their binary digits.
std::vector<long double> Metres() {
    std::mt19937_64 random(7);
    std::vector<long double> values(1024);
    for (long double& value : values) {
        const long double share = static_cast<long double>(random()) / 18446744073709551616.0L;
        value = 400000.0L + 900000.0L * share;
    }
    return values;
}

void BM_FormatFixed(benchmark::State& state, std::string_view separator) {
    const std::vector<long double> values = Metres();
    std::size_t next = 0;
    for (auto _ : state) {
        std::string text = trmap::FormatFixed(values[next], 20, 3, separator);
        benchmark::DoNotOptimize(text);
        next = (next + 1) % values.size();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_FormatFixed, Point, ".");
BENCHMARK_CAPTURE(BM_FormatFixed, Comma, ",");

} // namespace
