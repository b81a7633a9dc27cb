// Every elementary function against MPFR: 200 000 random arguments over the range the program
// meets, 2 000 over the whole domain, and the edge arguments. Each result lies within 1 ulp of
// the exact value, and at least 99.9 % of those in the program's range are correctly rounded.
// The long run (10 000 000 and 1 000 000 arguments) is bench/elementary_accuracy.
#include "functions.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace elementary::testing {
namespace {

class Accuracy : public ::testing::TestWithParam<Function> {};

void Report(const char* name, const char* range, const Tally& tally) {
    std::printf("%-6s %-8s %9lld arguments, max error %.6Lf ulp, correctly rounded %.5Lf %%\n",
                name, range, tally.Count, tally.MaxUlps, 100.0L * tally.Share());
}

void ExpectWithinOneUlp(const char* range, const Tally& tally) {
    EXPECT_EQ(tally.Wrong, 0) << range;
    EXPECT_LT(tally.MaxUlps, 1.0L)
        << range << std::hexfloat << ": worst at " << tally.WorstX << ", " << tally.WorstY;
}

TEST_P(Accuracy, ProgramRange) {
    const Tally tally = CheckRandom(GetParam(), true, 200000, 1);
    Report(GetParam().Name, "program", tally);
    ExpectWithinOneUlp("program range", tally);
    EXPECT_GE(tally.Share(), 0.999L);
}

TEST_P(Accuracy, WholeDomain) {
    const Tally tally = CheckRandom(GetParam(), false, 2000, 2);
    Report(GetParam().Name, "domain", tally);
    ExpectWithinOneUlp("whole domain", tally);
}

TEST_P(Accuracy, EdgeArguments) {
    const Tally tally = CheckEdges(GetParam());
    Report(GetParam().Name, "edges", tally);
    ExpectWithinOneUlp("edges", tally);
}

INSTANTIATE_TEST_SUITE_P(Elementary, Accuracy, ::testing::ValuesIn(Functions()),
                         [](const ::testing::TestParamInfo<Function>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace elementary::testing
