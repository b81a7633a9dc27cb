// Each elementary function of our own against the C library's, over 1 024 arguments of the
// range the program meets (latitudes and longitudes in rad, ratios, exponents): the time of one
// call.
#include "elementary/exponential.h"
#include "elementary/inverse_trigonometric.h"
#include "elementary/trigonometric.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// The seed is fixed, so a benchmark and its library counterpart time the same 1 024 arguments, and
// so does a later run.
std::vector<long double> Uniform(long double low, long double high) {
    std::mt19937_64 random(7);
    std::vector<long double> values(1024);
    for (long double& v : values) {
        // Multiplying a 64-bit draw by 2^-64 gives a share of the range from 0 up to 1. For Angles
        // a draw of 2^63 is the share 0.5 and gives 0.1 + 1.5 * 0.5 = 0.85.
        v = low + (high - low) * (static_cast<long double>(random()) * 0x1p-64L);
    }
    return values;
}

// The C library's, called through pointers so that g++ neither folds nor fuses them.
long double (*volatile const LibrarySin)(long double) = sinl;
// Here volatile belongs to the pointer, not to the function. Handed to Run by value the pointer is
// read once per run; used inside a lambda it is read at each call.
long double (*volatile const LibraryCos)(long double) = cosl;
// sincosl is a GNU extension and returns both values through pointers, hence the different
// signature.
void (*volatile const LibrarySinCos)(long double, long double*, long double*) = sincosl;
long double (*volatile const LibraryTan)(long double) = tanl;
long double (*volatile const LibraryAtan)(long double) = atanl;
long double (*volatile const LibraryAtan2)(long double, long double) = atan2l;
long double (*volatile const LibraryExp)(long double) = expl;
long double (*volatile const LibraryLog)(long double) = logl;
long double (*volatile const LibraryPow)(long double, long double) = powl;

// One iteration goes through the whole list, so the time shown per iteration is that of 1 024
// calls.
template <typename F> void Run(benchmark::State& state, const std::vector<long double>& args, F f) {
    for (auto _ : state) {
        for (long double x : args) {
            benchmark::DoNotOptimize(f(x));
        }
    }
    // Counting calls and not iterations makes the item rate a rate of single calls: 1 000
    // iterations are 1 024 000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(args.size()));
}

// The list is built on the first call and then kept. Callers evaluate it as an argument of Run,
// before the timed loop starts.
const std::vector<long double>& Angles() {
    static const std::vector<long double> values = Uniform(0.1L, 1.6L); // latitudes, rad
    return values;
}
const std::vector<long double>& Ratios() {
    static const std::vector<long double> values = Uniform(-4.0L, 4.0L);
    return values;
}
const std::vector<long double>& Exponents() {
    static const std::vector<long double> values = Uniform(-2.0L, 2.0L);
    return values;
}
// The lower bound stays above zero, since a logarithm has no finite value at 0 and neither it nor
// a power of 0.7 has a real one below.
const std::vector<long double>& Positives() {
    static const std::vector<long double> values = Uniform(0.05L, 20.0L);
    return values;
}

void BM_Sin(benchmark::State& s) {
    Run(s, Angles(), elementary::Sin);
}
void BM_LibrarySin(benchmark::State& s) {
    Run(s, Angles(), LibrarySin);
}
void BM_Cos(benchmark::State& s) {
    Run(s, Angles(), elementary::Cos);
}
void BM_LibraryCos(benchmark::State& s) {
    Run(s, Angles(), LibraryCos);
}
// The sum makes the result depend on both values, so neither can be dropped; the library's version
// pays for the same addition.
void BM_SinCos(benchmark::State& s) {
    Run(s, Angles(), [](long double x) {
        const elementary::SinCos sc = elementary::SinCosOf(x);
        return sc.Sin + sc.Cos;
    });
}
void BM_LibrarySinCos(benchmark::State& s) {
    Run(s, Angles(), [](long double x) {
        long double sin = 0.0L, cos = 0.0L;
        LibrarySinCos(x, &sin, &cos);
        return sin + cos;
    });
}
void BM_Tan(benchmark::State& s) {
    Run(s, Angles(), elementary::Tan);
}
void BM_LibraryTan(benchmark::State& s) {
    Run(s, Angles(), LibraryTan);
}
void BM_Atan(benchmark::State& s) {
    Run(s, Ratios(), elementary::Atan);
}
void BM_LibraryAtan(benchmark::State& s) {
    Run(s, Ratios(), LibraryAtan);
}
void BM_Atan2(benchmark::State& s) {
    Run(s, Ratios(), [](long double x) { return elementary::Atan2(x, 1.5L); });
}
// With the second argument fixed at 1.5 the quotient runs from about -2.67 to 2.67, and the angle
// stays between -pi/2 and pi/2.
void BM_LibraryAtan2(benchmark::State& s) {
    Run(s, Ratios(), [](long double x) { return LibraryAtan2(x, 1.5L); });
}
void BM_Exp(benchmark::State& s) {
    Run(s, Exponents(), elementary::Exp);
}
void BM_LibraryExp(benchmark::State& s) {
    Run(s, Exponents(), LibraryExp);
}
void BM_Log(benchmark::State& s) {
    Run(s, Positives(), elementary::Log);
}
void BM_LibraryLog(benchmark::State& s) {
    Run(s, Positives(), LibraryLog);
}
void BM_Pow(benchmark::State& s) {
    Run(s, Positives(), [](long double x) { return elementary::Pow(x, 0.7L); });
}
void BM_LibraryPow(benchmark::State& s) {
    Run(s, Positives(), [](long double x) { return LibraryPow(x, 0.7L); });
}

// Each function is registered next to its library counterpart, which puts the two on neighbouring
// lines of the report.
BENCHMARK(BM_Sin);
BENCHMARK(BM_LibrarySin);
BENCHMARK(BM_Cos);
BENCHMARK(BM_LibraryCos);
BENCHMARK(BM_SinCos);
BENCHMARK(BM_LibrarySinCos);
BENCHMARK(BM_Tan);
BENCHMARK(BM_LibraryTan);
BENCHMARK(BM_Atan);
BENCHMARK(BM_LibraryAtan);
BENCHMARK(BM_Atan2);
BENCHMARK(BM_LibraryAtan2);
BENCHMARK(BM_Exp);
BENCHMARK(BM_LibraryExp);
BENCHMARK(BM_Log);
BENCHMARK(BM_LibraryLog);
BENCHMARK(BM_Pow);
BENCHMARK(BM_LibraryPow);

} // namespace
