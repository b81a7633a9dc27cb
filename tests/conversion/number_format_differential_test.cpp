// FixedText (exact integer path), FixedTextPlain (std::to_chars) and glibc snprintf("%*.*Lf")
// must give the same bytes for every input, and AppendFixedText must append them after what a
// text already holds: ties, their neighbours, the ranges this program
// prints, random encodings, special values and the edges of the integer path.
#include "conversion/number_format.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace trmap {
namespace {

using Limits = std::numeric_limits<long double>;

// The checks for one group of inputs: counts them, keeps the first few disagreements.
class Agreement {
public:
    void Check(long double value, int width, int decimals) {
        ++checked_;
        const std::string fast = FixedText(value, width, decimals);
        const std::string plain = FixedTextPlain(value, width, decimals);
        const std::string_view printed = Printed(value, width, decimals);
        appended_.assign(AppendedAfter);
        AppendFixedText(appended_, value, width, decimals);
        const bool appendedAgrees = appended_.starts_with(AppendedAfter) &&
                                    appended_.substr(AppendedAfter.size()) == printed;
        if (fast == printed && plain == printed && appendedAgrees) {
            return;
        }
        if (++disagreements_ <= ShownDisagreements) {
            std::array<char, 64> hex{};
            std::snprintf(hex.data(), hex.size(), "%La", value);
            examples_ += std::string(hex.data()) + " %" + std::to_string(width) + "." +
                         std::to_string(decimals) + "Lf: fast [" + fast + "] plain [" + plain +
                         "] appended [" + appended_ + "] printf [" + std::string(printed) + "]\n";
        }
    }

    // Both signs.
    void CheckSigned(long double magnitude, int width, int decimals) {
        Check(magnitude, width, decimals);
        Check(-magnitude, width, decimals);
    }

    // The value and its nearest neighbours on either side.
    void CheckWithNeighbours(long double value, int width, int decimals) {
        Check(value, width, decimals);
        Check(nextafterl(value, Limits::infinity()), width, decimals);
        Check(nextafterl(value, -Limits::infinity()), width, decimals);
    }

    long Checked() const { return checked_; }
    long Disagreements() const { return disagreements_; }
    const std::string& Examples() const { return examples_; }

private:
    // What glibc's printf("%*.*Lf") writes. glibc writes a NaN with its sign and takes the
    // encodings that the x87 unit refuses as operands (unnormals, pseudo-infinities) for NaNs,
    // as the program does; MinGW's printf, the reference on Windows, drops a NaN's sign and
    // reads those encodings as numbers. There the NaN text is written here, and printf has
    // every number.
    std::string_view Printed(long double value, int width, int decimals) {
#ifdef _WIN32
        if (std::isnan(value)) {
            const int length = std::snprintf(printed_.data(), printed_.size(), "%*s", width,
                                             std::signbit(value) ? "-nan" : "nan");
            return {printed_.data(), static_cast<std::size_t>(length)};
        }
#endif
        const int length =
            std::snprintf(printed_.data(), printed_.size(), "%*.*Lf", width, decimals, value);
        return {printed_.data(), static_cast<std::size_t>(length)};
    }

    static constexpr long ShownDisagreements = 10;
    // What a row holds before a number (the batch output appends them one after another).
    static constexpr std::string_view AppendedAfter = "15,-2.50,";
    // 4933 integer digits of the largest value, sign, point, decimals and width.
    std::array<char, 6000> printed_{};
    long checked_ = 0;
    long disagreements_ = 0;
    std::string examples_;
    std::string appended_;
};

// Inputs per random group. FIXED_TEXT_SAMPLES scales every random group (1 = the default).
long Samples(long perGroup) {
    const char* scale = std::getenv("FIXED_TEXT_SAMPLES");
    const long factor = scale != nullptr ? std::atol(scale) : 1;
    return perGroup * (factor > 0 ? factor : 1);
}

// Uniform in [low, high), from 64 random bits, never through double.
long double Uniform(std::mt19937_64& random, long double low, long double high) {
    return low + (high - low) * ldexpl(static_cast<long double>(random()), -64);
}

// 10^decimals, exact for decimals <= 27 (10^27 = 2^27 5^27 and 5^27 < 2^64).
long double PowerOfTen(int decimals) {
    long double unit = 1.0L;
    for (int i = 0; i < decimals; ++i) {
        unit *= 10.0L;
    }
    return unit;
}

long double FromFields(std::uint64_t significand, std::uint16_t signAndExponent) {
    long double value = 0.0L;
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof significand, &signAndExponent,
                sizeof signAndExponent);
    return value;
}

// snprintf follows the C locale; compare in "C" and put the caller's locale back.
class FixedTextDifferential : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, "C");
    }
    void TearDown() override {
        std::setlocale(LC_ALL, saved_.c_str());
        EXPECT_EQ(agreement_.Disagreements(), 0) << "of " << agreement_.Checked() << " inputs\n"
                                                 << agreement_.Examples();
        RecordProperty("inputs", std::to_string(agreement_.Checked()));
    }

    Agreement agreement_;
    std::mt19937_64 random_{20240611};

private:
    std::string saved_;
};

// Exact ties at d decimals are the odd multiples of 2^-(d+1) (0.5, 0.25, 0.125, ...); printf
// rounds them to even. Integer parts from 0 up to beyond the integer path.
TEST_F(FixedTextDifferential, TiesAndTheirNeighboursAtEveryDecimalCount) {
    const long perDecimals = Samples(150000);
    for (int decimals = 0; decimals <= 19; ++decimals) {
        const long count = decimals <= 9 ? perDecimals : perDecimals / 10;
        for (long i = 0; i < count; ++i) {
            const int bits = 1 + static_cast<int>(random_() % 63);
            const std::uint64_t odd = ((random_() >> (64 - bits)) << 1) | 1;
            const long double tie = ldexpl(static_cast<long double>(odd), -(decimals + 1));
            const long double value = (random_() & 1) != 0 ? -tie : tie;
            agreement_.CheckWithNeighbours(value, static_cast<int>(random_() % 24), decimals);
        }
    }
}

// What this program prints: S-JTSK metres "%20.3f" and "%0.3f", sheet positions in millimetres
// "%0.2f", "%9.2f", "%10.2f", "%13.2f", heights "%9.3f" and "%0.3f", DMS fields "%2.0f"
// and "%5.2f"; uniform values and the nearest values to decimal halves (x.xx5 as parsed).
TEST_F(FixedTextDifferential, TheRangesThisProgramPrints) {
    struct Range {
        long double Low;
        long double High;
        int Width;
        int Decimals;
    };
    const Range ranges[] = {
        {0.0L, 2000000.0L, 20, 3},  {0.0L, 2000000.0L, 0, 3},   {-1000.0L, 1000.0L, 0, 2},
        {-1000.0L, 1000.0L, 9, 2},  {-1000.0L, 1000.0L, 10, 2}, {-1000.0L, 1000.0L, 13, 2},
        {-1000.0L, 10000.0L, 9, 3}, {-1000.0L, 10000.0L, 0, 3}, {0.0L, 90.0L, 2, 0},
        {0.0L, 60.0L, 2, 0},        {0.0L, 60.0L, 5, 2},
    };
    const long count = Samples(250000);
    for (const Range& range : ranges) {
        const long double unit = PowerOfTen(range.Decimals);
        for (long i = 0; i < count; ++i) {
            const long double value = Uniform(random_, range.Low, range.High);
            agreement_.Check(value, range.Width, range.Decimals);
            // The long double nearest to value rounded to one decimal more, ending in 5.
            const long double half = (floorl(value * unit) + 0.5L) / unit;
            agreement_.Check(half, range.Width, range.Decimals);
        }
    }
}

// Random significands with exponents from well below 10^-19 to 2^66: every shift of the
// integer path, and decimals 0..20 (20 is outside it).
TEST_F(FixedTextDifferential, RandomEncodingsAroundTheIntegerPath) {
    constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
    constexpr int LowestExponent = 16383 - 80;
    constexpr int ExponentCount = 80 + 67;
    const long count = Samples(1000000);
    for (long i = 0; i < count; ++i) {
        const std::uint64_t bits = random_();
        const auto exponent =
            static_cast<std::uint16_t>(LowestExponent + static_cast<int>(bits % ExponentCount));
        const auto sign = static_cast<std::uint16_t>((bits >> 32) & 0x8000U);
        const long double value = FromFields(random_() | IntegerBit, sign | exponent);
        agreement_.Check(value, static_cast<int>((bits >> 8) % 25),
                         static_cast<int>((bits >> 16) % 21));
    }
}

// Any 80 bits: huge and tiny values, denormals, pseudo-denormals, unnormals, NaNs, infinities.
// Fewer of them: half have thousands of integer digits, which printf takes ~0.7 ms to write.
TEST_F(FixedTextDifferential, AnyBitPattern) {
    const long count = Samples(4000);
    for (long i = 0; i < count; ++i) {
        const std::uint64_t bits = random_();
        const long double value = FromFields(random_(), static_cast<std::uint16_t>(bits));
        agreement_.Check(value, static_cast<int>((bits >> 16) % 25),
                         static_cast<int>((bits >> 24) % 21));
    }
}

TEST_F(FixedTextDifferential, SpecialValues) {
    std::vector<long double> values = {
        0.0L,
        Limits::denorm_min(),
        Limits::denorm_min() * 3.0L,
        Limits::min() - Limits::denorm_min(), // largest denormal
        Limits::min(),
        Limits::max(),
        Limits::infinity(),
        Limits::quiet_NaN(),
        Limits::signaling_NaN(),
        FromFields(std::uint64_t{1} << 63, 0), // pseudo-denormal
        FromFields(0x1234, 0x3FFF),            // unnormal
        FromFields(0, 0x7FFF),                 // pseudo-infinity
        Limits::epsilon(),
        1.0L,
        0.5L,
    };
    for (int i = 0; i < 200; ++i) {
        values.push_back(FromFields(random_() >> 1, 0)); // denormals
    }
    for (const long double value : values) {
        for (int decimals = 0; decimals <= 20; ++decimals) {
            for (const int width : {0, 9, 20, 30}) {
                agreement_.CheckSigned(value, width, decimals);
            }
        }
    }
}

// Powers of two and the nearest long doubles to powers of ten, with one decimal count each;
// near 1 all decimal counts, with neighbours. Of the huge ones (slow to print) every 61st
// power of two and every 17th power of ten.
TEST_F(FixedTextDifferential, PowersOfTwoAndTen) {
    for (int exponent = Limits::min_exponent - Limits::digits;
         exponent<Limits::max_exponent; exponent += exponent> 66 ? 61 : 1) {
        const long double power = ldexpl(1.0L, exponent);
        const int decimals = (exponent % 21 + 21) % 21;
        if (exponent >= -90 && exponent <= 66) {
            for (int d = 0; d <= 20; ++d) {
                agreement_.CheckWithNeighbours(power, 0, d);
                agreement_.CheckWithNeighbours(-power, 0, d);
            }
        } else {
            agreement_.CheckSigned(power, 12, decimals);
        }
    }
    for (int exponent = Limits::min_exponent10 - 20; exponent <= Limits::max_exponent10;
         exponent += exponent > 20 ? 17 : 1) {
        const std::string text = "1e" + std::to_string(exponent);
        const long double power = std::strtold(text.c_str(), nullptr);
        const int decimals = (exponent % 21 + 21) % 21;
        if (exponent >= -25 && exponent <= 20) {
            for (int d = 0; d <= 20; ++d) {
                agreement_.CheckWithNeighbours(power, 0, d);
                agreement_.CheckWithNeighbours(-power, 0, d);
            }
        } else {
            agreement_.CheckSigned(power, 12, decimals);
        }
    }
}

// Where |value| * 10^decimals crosses 2^63 and 2^64 the integer path hands over to the plain
// one: 200 neighbours on each side, both signs, every decimal count.
TEST_F(FixedTextDifferential, EdgesOfTheIntegerPath) {
    for (int decimals = 0; decimals <= MaxDecimalUnitsDecimals; ++decimals) {
        const long double unit = PowerOfTen(decimals);
        for (const int power : {63, 64}) {
            const long double edge = ldexpl(1.0L, power) / unit;
            long double up = edge;
            long double down = edge;
            for (int step = 0; step < 200; ++step) {
                agreement_.CheckSigned(up, 0, decimals);
                agreement_.CheckSigned(down, 0, decimals);
                up = nextafterl(up, Limits::infinity());
                down = nextafterl(down, 0.0L);
            }
        }
    }
}

} // namespace
} // namespace trmap
