// The elementary functions give the same bits on every platform: a checksum of the ten bytes of
// their results over seeded random arguments (the program's range and the whole domain, as the
// accuracy test draws them) and the edge arguments, recorded on Linux against MPFR
// (accuracy_test) and compared on Windows too.
#include "arguments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace elementary::testing {
namespace {

// FNV-1a over the ten bytes of the format (every NaN counted as one).
class Checksum {
public:
    // The sum depends on the order of the values as well as on the values themselves.
    void Add(long double value) {
        unsigned char bytes[sizeof(long double)] = {};
        // A NaN leaves the ten bytes zero, so its sign and payload bits do not enter the sum.
        if (!std::isnan(value)) {
            // Only ten bytes hold the number; the rest of a long double is padding with
            // unspecified contents, which would make the sum vary from run to run.
            std::memcpy(bytes, &value, 10);
        }
        for (int i = 0; i < 10; ++i) {
            // The product wraps modulo 2^64, which is well defined because Hash is unsigned.
            Hash = (Hash ^ bytes[i]) * 0x100000001b3ULL;
        }
    }
    std::uint64_t Value() const { return Hash; }

private:
    std::uint64_t Hash = 0xcbf29ce484222325ULL;
};

using Draw = void (*)(Arguments&, bool, long double&, long double&);

// Feeds 40 000 random results and then 225 edge results into one sum. The counts, the seeds and
// the order of the loops are all part of the recorded numbers: changing one of them changes the
// sums even if the functions stay the same.
template <typename Evaluate> std::uint64_t ChecksumOf(Draw draw, Evaluate evaluate) {
    Checksum sum;
    for (bool inProgram : {true, false}) {
        // A new generator for each range, with the seeds of the accuracy test (1 and 2), so the
        // program's arguments here are the first 20 000 of the 200 000 checked there.
        Arguments random(inProgram ? 1 : 2);
        for (int i = 0; i < 20000; ++i) {
            long double x = 0.0L, y = 0.0L;
            draw(random, inProgram, x, y);
            sum.Add(evaluate(x, y));
        }
    }
    constexpr long double edges[] = {0.0L,
                                     -0.0L,
                                     0x1p-16445L,
                                     0x1p-16382L,
                                     0x1p-33L,
                                     0.5L,
                                     1.0L,
                                     2.0L,
                                     0x1p23L,
                                     0x1p66L,
                                     -1.0L,
                                     0x1.921fb54442d18469p0L,
                                     1.0e4932L,
                                     std::numeric_limits<long double>::infinity(),
                                     -std::numeric_limits<long double>::infinity()};
    // All 15 x 15 ordered pairs; a function of one argument ignores y and so adds each edge result
    // 15 times.
    for (long double x : edges) {
        for (long double y : edges) {
            sum.Add(evaluate(x, y));
        }
    }
    return sum.Value();
}

TEST(SameBits, EveryFunction) {
    struct Case {
        const char* Name;
        std::uint64_t Recorded;
        std::uint64_t Computed;
    };
    // The sums are computed while this array is built, before the first comparison. DrawPower
    // calls Log over the whole domain, so a change in Log can alter the arguments of Pow and with
    // them its sum.
    const Case cases[] = {
        {"Sin", 0x5a34cb226e8f0130ULL,
         ChecksumOf(DrawAngle, [](long double x, long double) { return Sin(x); })},
        {"Cos", 0x9a143742d7e109a9ULL,
         ChecksumOf(DrawAngle, [](long double x, long double) { return Cos(x); })},
        {"SinCosOf", 0xe8b1a17a0d296bcfULL,
         ChecksumOf(DrawAngle,
                    [](long double x, long double) {
                        const SinCos sc = SinCosOf(x);
                        // Folds both results into the one value the sum takes; the factor 3 tells
                        // them apart: sine 0 and cosine 1 give 1, but exchanged they give 3.
                        return sc.Sin * 3.0L + sc.Cos;
                    })},
        {"Tan", 0x4a086509720e69faULL,
         ChecksumOf(DrawAngle, [](long double x, long double) { return Tan(x); })},
        {"Atan", 0x72acd3587d80dc40ULL,
         ChecksumOf(DrawRatio, [](long double x, long double) { return Atan(x); })},
        {"Atan2", 0xfc490d4218a3de31ULL,
         ChecksumOf(DrawPoint, [](long double y, long double x) { return Atan2(y, x); })},
        {"Asin", 0x7f49d75fda3bc529ULL,
         ChecksumOf(DrawSine, [](long double x, long double) { return Asin(x); })},
        {"Exp", 0x668a29e695ffd78dULL,
         ChecksumOf(DrawExponent, [](long double x, long double) { return Exp(x); })},
        {"Log", 0x2b968e5507bacd50ULL,
         ChecksumOf(DrawPositive, [](long double x, long double) { return Log(x); })},
        {"Pow", 0xf118c84dc32a00f7ULL,
         ChecksumOf(DrawPower, [](long double x, long double y) { return Pow(x, y); })},
        {"Hypot", 0x855bccc759226cd2ULL,
         ChecksumOf(DrawSides, [](long double x, long double y) { return Hypot(x, y); })},
    };
    for (const Case& c : cases) {
        // EXPECT rather than ASSERT, so one mismatch does not hide the functions after it.
        EXPECT_EQ(c.Computed, c.Recorded) << c.Name << ": 0x" << std::hex << c.Computed;
    }
}

} // namespace
} // namespace elementary::testing
