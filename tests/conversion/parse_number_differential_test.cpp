// ParseNumber (short decimals in one exact rounding, the rest through strtold) and
// ParseNumberPlain (every number through strtold) must agree on every text: the same error
// position and the same 80 bits of the value, the sign of a zero included.
#include "conversion/parse_number.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

namespace trmap {
namespace {

// The checks for one group of texts: counts them, keeps the first few disagreements.
class Agreement {
public:
    void Check(std::string_view text) {
        ++checked_;
        const ParsedNumber fast = ParseNumber(text);
        const ParsedNumber plain = ParseNumberPlain(text);
        if (fast.ErrorPosition == plain.ErrorPosition &&
            std::memcmp(&fast.Value, &plain.Value, ValueBytes) == 0) {
            return;
        }
        if (++disagreements_ <= ShownDisagreements) {
            std::array<char, 160> shown{};
            std::snprintf(shown.data(), shown.size(), ": fast %La at %zu, plain %La at %zu\n",
                          fast.Value, fast.ErrorPosition, plain.Value, plain.ErrorPosition);
            examples_.append("[").append(text).append("]").append(shown.data());
        }
    }

    long Checked() const { return checked_; }
    long Disagreements() const { return disagreements_; }
    const std::string& Examples() const { return examples_; }

private:
    static constexpr long ShownDisagreements = 10;
    static constexpr std::size_t ValueBytes = 10; // the 80-bit format, without its padding
    long checked_ = 0;
    long disagreements_ = 0;
    std::string examples_;
};

// Texts per random group. PARSE_NUMBER_SAMPLES scales every random group (1 = the default).
long Samples(long perGroup) {
    const char* scale = std::getenv("PARSE_NUMBER_SAMPLES");
    const long factor = scale != nullptr ? std::atol(scale) : 1;
    return perGroup * (factor > 0 ? factor : 1);
}

class ParseNumberDifferential : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(agreement_.Disagreements(), 0) << "of " << agreement_.Checked() << " texts\n"
                                                 << agreement_.Examples();
        RecordProperty("texts", std::to_string(agreement_.Checked()));
    }

    // `count` random decimal digits.
    std::string Digits(int count) {
        std::string digits;
        for (int i = 0; i < count; ++i) {
            digits += static_cast<char>('0' + random_() % 10);
        }
        return digits;
    }

    // One of the signs a text may start with.
    std::string Sign() {
        const std::uint64_t pick = random_() % 3;
        return pick == 0 ? "" : pick == 1 ? "-" : "+";
    }

    Agreement agreement_;
    std::mt19937_64 random_{20240615};
};

// Every shape of the syntax: blanks, signs, integer and fraction runs from empty to beyond 19
// digits with leading and trailing zeros, exponents of either sign around the exact range,
// with leading zeros, and past any range.
TEST_F(ParseNumberDifferential, EveryShapeOfTheSyntax) {
    const long count = Samples(1500000);
    for (long i = 0; i < count; ++i) {
        std::string text(random_() % 3, ' ');
        text += Sign();
        text += std::string(random_() % 4 == 0 ? random_() % 4 : 0, '0');
        text += Digits(static_cast<int>(random_() % 23));
        if (random_() % 4 != 0) {
            text += '.';
            text += Digits(static_cast<int>(random_() % 26));
            text += std::string(random_() % 4 == 0 ? random_() % 12 : 0, '0');
        }
        if (random_() % 2 == 0) {
            text += random_() % 2 == 0 ? 'e' : 'E';
            text += Sign();
            text += std::string(random_() % 8 == 0 ? random_() % 3 : 0, '0');
            const std::uint64_t size = random_() % 16;
            text += size < 12   ? std::to_string(random_() % 60)
                    : size < 15 ? Digits(1 + static_cast<int>(random_() % 4))
                                : Digits(5 + static_cast<int>(random_() % 20));
        }
        agreement_.Check(text);
    }
}

// What this program reads: degrees with nine decimals, metres with three, DMS fields, and
// the same in exponent notation.
TEST_F(ParseNumberDifferential, TheFormatsThisProgramReads) {
    const long count = Samples(300000);
    std::array<char, 64> text{};
    for (long i = 0; i < count; ++i) {
        const long double unit = ldexpl(static_cast<long double>(random_()), -64);
        for (const char* format : {"%.9Lf", "%.3Lf", "%.2Lf", "%.0Lf", "%.12Le", "%.18Lg"}) {
            const long double value =
                (random_() % 2 == 0 ? 1.0L : -1.0L) * (random_() % 2 == 0 ? 90.0L : 1.3e6L) * unit;
            std::snprintf(text.data(), text.size(), format, value);
            agreement_.Check(text.data());
        }
    }
}

// Long doubles printed with 15 to 22 significant digits, from 10^-40 to 10^40: the nearest
// decimals to them, on both sides of halfway between neighbours.
TEST_F(ParseNumberDifferential, PrintedLongDoubles) {
    const long count = Samples(400000);
    std::array<char, 64> text{};
    for (long i = 0; i < count; ++i) {
        const long double value = ldexpl(static_cast<long double>(random_() | 1),
                                         static_cast<int>(random_() % 265) - 196);
        const int digits = 14 + static_cast<int>(random_() % 8);
        std::snprintf(text.data(), text.size(), "%.*Le", digits, value);
        agreement_.Check(text.data());
        std::snprintf(text.data(), text.size(), "%.*Lf", static_cast<int>(random_() % 30), value);
        agreement_.Check(text.data());
    }
}

// Halfway points between neighbouring long doubles, written exactly (they need more than 19
// digits) and cut to 19, 18 and 17 digits; the largest integers of 19 and 20 digits and
// 2^64 around it, with the point at every place and exponents across the exact range.
TEST_F(ParseNumberDifferential, HalfwayPointsAndTheEdgesOfTheShortPath) {
    const long count = Samples(100000);
    std::array<char, 128> text{};
    for (long i = 0; i < count; ++i) {
        const long double value =
            ldexpl(static_cast<long double>(random_() | (std::uint64_t{1} << 63)),
                   static_cast<int>(random_() % 80) - 100);
        // The halfway point has one bit more than a long double holds; printf writes it from
        // exact binary arithmetic.
        const long double next = nextafterl(value, 2.0L * value);
        for (const int digits : {40, 19, 18, 17}) {
            std::snprintf(text.data(), text.size(), "%.*Le", digits, value);
            agreement_.Check(text.data());
            std::snprintf(text.data(), text.size(), "%.*Le", digits, next);
            agreement_.Check(text.data());
        }
    }
    for (const std::string_view digits :
         {"9999999999999999999", "99999999999999999999", "18446744073709551615",
          "18446744073709551616", "18446744073709551617", "10000000000000000000",
          "1000000000000000000", "9223372036854775807", "9223372036854775808"}) {
        for (std::size_t point = 0; point <= digits.size(); ++point) {
            for (int exponent = -40; exponent <= 40; ++exponent) {
                for (const char* sign : {"", "-"}) {
                    agreement_.Check(std::string(sign) + std::string(digits.substr(0, point)) +
                                     "." + std::string(digits.substr(point)) + "e" +
                                     std::to_string(exponent));
                }
            }
        }
    }
}

// Zeros with any exponent, and texts that break the syntax.
TEST_F(ParseNumberDifferential, ZerosAndBrokenTexts) {
    for (const char* text : {"0",
                             "-0",
                             "+0",
                             ".",
                             "-.",
                             "0.",
                             "-0.0",
                             "0e0",
                             "-0e-99999999999999999999",
                             "0e99999999999999999999",
                             "000.000e5",
                             "-.0E+7",
                             "",
                             " ",
                             "-",
                             "+",
                             "1e",
                             "1e+",
                             "1.2.3",
                             "1,5",
                             " 1",
                             "1 ",
                             "--1",
                             "e5",
                             "-e5",
                             ".e1",
                             "0x10",
                             "inf",
                             "nan",
                             "1e5x"}) {
        agreement_.Check(text);
    }
    const std::string symbols = "0123456789.+-eE x";
    const long count = Samples(300000);
    for (long i = 0; i < count; ++i) {
        std::string text;
        const std::uint64_t size = random_() % 12;
        for (std::uint64_t k = 0; k < size; ++k) {
            text += symbols[random_() % symbols.size()];
        }
        agreement_.Check(text);
    }
}

} // namespace
} // namespace trmap
