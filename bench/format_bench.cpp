// The number texts as the outputs write them: S-JTSK metres "%20.3f" and sheet positions in
// millimetres "%0.2f" through FixedText's integer path and through the plain std::to_chars one,
// and FormatFixed on top of FixedText with a point (the batch output) and a decimal comma (the
// window).
#include "conversion/number_format.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Format {
    long double Low;
    long double High;
    int Width;
    int Decimals;
};

constexpr Format Metres{400000.0L, 1300000.0L, 20, 3};
constexpr Format Millimetres{-1000.0L, 1000.0L, 0, 2};

// 1024 values spread over the format's range, with all their binary digits.
std::vector<long double> Values(const Format& format) {
    std::mt19937_64 random(7);
    std::vector<long double> values(1024);
    for (long double& value : values) {
        const long double share = static_cast<long double>(random()) / 18446744073709551616.0L;
        value = format.Low + (format.High - format.Low) * share;
    }
    return values;
}

using Formatter = std::string (*)(long double value, int width, int decimals);

void BM_Format(benchmark::State& state, Formatter formatter, const Format& format) {
    const std::vector<long double> values = Values(format);
    std::size_t next = 0;
    for (auto _ : state) {
        std::string text = formatter(values[next], format.Width, format.Decimals);
        benchmark::DoNotOptimize(text);
        next = (next + 1) % values.size();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_Format, MetresFast, trmap::FixedText, Metres);
BENCHMARK_CAPTURE(BM_Format, MetresPlain, trmap::FixedTextPlain, Metres);
BENCHMARK_CAPTURE(BM_Format, MillimetresFast, trmap::FixedText, Millimetres);
BENCHMARK_CAPTURE(BM_Format, MillimetresPlain, trmap::FixedTextPlain, Millimetres);

// FormatFixed on top of FixedText: "%20.3f" with a point (the batch output) or a decimal comma
// (the window).
void BM_FormatFixed(benchmark::State& state, std::string_view separator) {
    const std::vector<long double> values = Values(Metres);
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
