// The long accuracy run of the elementary functions against MPFR (the quick one is the CTest
// tests/elementary/accuracy_test): for each function, random arguments over the range the
// program meets and over the whole domain, and the edge arguments; prints the largest error in
// ulps and the share of correctly rounded results. Not run by CI: some minutes per million.
//
//   build/dev/bench/elementary_accuracy [PROGRAM_COUNT] [DOMAIN_COUNT] [FUNCTION]
//   (defaults: 10000000 and 1000000, every function)
#include "tests/elementary/functions.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Report(const char* name, const char* range, const elementary::testing::Tally& tally) {
    std::printf("%-6s %-8s %10lld arguments  max error %.6Lf ulp  correctly rounded %.5Lf %%",
                name, range, tally.Count, tally.MaxUlps, 100.0L * tally.Share());
    if (tally.MaxUlps > 0.0L) {
        std::printf("  (worst at %La, %La)", tally.WorstX, tally.WorstY);
    }
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    const long long programCount = argc > 1 ? std::atoll(argv[1]) : 10000000;
    const long long domainCount = argc > 2 ? std::atoll(argv[2]) : 1000000;
    const std::string only = argc > 3 ? argv[3] : "";
    bool within = true;
    for (const elementary::testing::Function& f : elementary::testing::Functions()) {
        if (!only.empty() && only != f.Name) {
            continue;
        }
        const auto program = elementary::testing::CheckRandom(f, true, programCount, 11);
        Report(f.Name, "program", program);
        const auto domain = elementary::testing::CheckRandom(f, false, domainCount, 12);
        Report(f.Name, "domain", domain);
        const auto edges = elementary::testing::CheckEdges(f);
        Report(f.Name, "edges", edges);
        for (const auto* t : {&program, &domain, &edges}) {
            within = within && t->Wrong == 0 && t->MaxUlps < 1.0L;
        }
    }
    std::printf("%s\n", within ? "every error below 1 ulp" : "SOME ERROR OF 1 ULP OR MORE");
    return within ? 0 : 1;
}
