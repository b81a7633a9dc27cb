// Writes elementary/tables.h: the constants and tables of the elementary functions, each the
// 80-bit rounding of its value computed by MPFR with 20 000 bits, a "hi, lo" pair holding the
// value to some 128 bits (lo the rounding of value - hi). Run by hand:
//   build/dev/tests/elementary/generate_tables > elementary/tables.h
// The polynomials need no coefficients from here: on the small intervals left after the table
// steps, the Taylor series' own coefficients (1/n, 1/n!) reach below 2^-80 of the result.
#include <mpfr.h>

#include <cstdint>
#include <cstdio>

namespace {

constexpr mpfr_prec_t Precision = 20000;

struct Number {
    mpfr_t V;
    Number() { mpfr_init2(V, Precision); }
    ~Number() { mpfr_clear(V); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;
};

long double Nearest(const mpfr_t v) {
    return mpfr_get_ld(v, MPFR_RNDN);
}

// hi and lo: hi the 80-bit rounding of v, lo that of v - hi.
void PrintPair(const mpfr_t v) {
    Number rest;
    const long double hi = Nearest(v);
    mpfr_set(rest.V, v, MPFR_RNDN);
    Number h;
    mpfr_set_ld(h.V, hi, MPFR_RNDN);
    mpfr_sub(rest.V, rest.V, h.V, MPFR_RNDN);
    std::printf("{%LaL, %LaL}", hi, Nearest(rest.V));
}

// The first `bits` bits of v (truncated), and v minus them in v.
long double TakeBits(mpfr_t v, int bits) {
    Number part;
    mpfr_set_prec(part.V, bits);
    mpfr_set(part.V, v, MPFR_RNDZ);
    mpfr_sub(v, v, part.V, MPFR_RNDN);
    return mpfr_get_ld(part.V, MPFR_RNDN);
}

void PrintConstants() {
    Number pi, v;
    mpfr_const_pi(pi.V, MPFR_RNDN);

    mpfr_div_ui(v.V, pi.V, 2, MPFR_RNDN);
    std::printf(
        "// pi/2 = HalfPi1 + HalfPi2 + HalfPi3 to 2^-145: the first two of 40 bits, so that\n"
        "// k * HalfPi1 and k * HalfPi2 are exact for |k| < 2^24.\n");
    std::printf("inline constexpr long double HalfPi1 = %LaL;\n", TakeBits(v.V, 40));
    std::printf("inline constexpr long double HalfPi2 = %LaL;\n", TakeBits(v.V, 40));
    std::printf("inline constexpr long double HalfPi3 = %LaL;\n\n", TakeBits(v.V, 64));

    mpfr_ui_div(v.V, 2, pi.V, MPFR_RNDN);
    std::printf("inline constexpr long double TwoOverPi = %LaL;\n", Nearest(v.V));
    mpfr_div_ui(v.V, pi.V, 2, MPFR_RNDN);
    std::printf("inline constexpr Pair HalfPi = ");
    PrintPair(v.V);
    std::printf(";\ninline constexpr Pair Pi = ");
    PrintPair(pi.V);
    std::printf(";\n");
    mpfr_div_ui(v.V, pi.V, 4, MPFR_RNDN);
    std::printf("inline constexpr long double QuarterPi = %LaL;\n", Nearest(v.V));
    mpfr_mul_ui(v.V, v.V, 3, MPFR_RNDN);
    std::printf("inline constexpr long double ThreeQuarterPi = %LaL;\n", Nearest(v.V));

    Number ln2;
    mpfr_const_log2(ln2.V, MPFR_RNDN);
    std::printf(
        "// ln 2 = Ln2High + Ln2Low to 2^-113: Ln2High of 48 bits, so that e * Ln2High is exact\n"
        "// for every binary exponent e of the format.\n");
    mpfr_set(v.V, ln2.V, MPFR_RNDN);
    std::printf("inline constexpr long double Ln2High = %LaL;\n", TakeBits(v.V, 48));
    std::printf("inline constexpr long double Ln2Low = %LaL;\n", Nearest(v.V));
    mpfr_div_ui(v.V, ln2.V, 64, MPFR_RNDN);
    std::printf(
        "// ln 2 / 64 = Ln2By64Part1 + Ln2By64Part2 + Ln2By64Part3 to 2^-151: the first two\n"
        "// of 40 bits, so that k * part is exact for |k| < 2^24.\n");
    std::printf("inline constexpr long double Ln2By64Part1 = %LaL;\n", TakeBits(v.V, 40));
    std::printf("inline constexpr long double Ln2By64Part2 = %LaL;\n", TakeBits(v.V, 40));
    std::printf("inline constexpr long double Ln2By64Part3 = %LaL;\n", TakeBits(v.V, 64));
    mpfr_ui_div(v.V, 64, ln2.V, MPFR_RNDN);
    std::printf("inline constexpr long double SixtyFourOverLn2 = %LaL;\n\n", Nearest(v.V));
}

// sin(i/64) and cos(i/64), i = 0..51 (51/64 > pi/4).
void PrintSinCosTable() {
    std::printf("// sin(i/64) and cos(i/64), i = 0..51.\n"
                "inline constexpr std::array<SinCosPair, 52> SinCosOfSixtyFourths = {{\n");
    Number a, s, c;
    for (int i = 0; i < 52; ++i) {
        mpfr_set_ui(a.V, i, MPFR_RNDN);
        mpfr_div_ui(a.V, a.V, 64, MPFR_RNDN);
        mpfr_sin_cos(s.V, c.V, a.V, MPFR_RNDN);
        std::printf("    {");
        PrintPair(s.V);
        std::printf(", ");
        PrintPair(c.V);
        std::printf("},\n");
    }
    std::printf("}};\n\n");
}

// f(j/64) for j = 0..last, as the pairs of an array named name.
void PrintPairsOfSixtyFourths(const char* comment, const char* name, int last,
                              void (*f)(mpfr_t value)) {
    std::printf("// %s, j = 0..%d.\n"
                "inline constexpr std::array<Pair, %d> %s = {{\n",
                comment, last, last + 1, name);
    Number v;
    for (int j = 0; j <= last; ++j) {
        mpfr_set_ui(v.V, j, MPFR_RNDN);
        mpfr_div_ui(v.V, v.V, 64, MPFR_RNDN);
        f(v.V);
        std::printf("    ");
        PrintPair(v.V);
        std::printf(",\n");
    }
    std::printf("}};\n\n");
}

void PrintExpTable() {
    PrintPairsOfSixtyFourths("2^(j/64)", "TwoToSixtyFourths", 63,
                             [](mpfr_t v) { mpfr_ui_pow(v, 2, v, MPFR_RNDN); });
}

// For a significand m in [1, 2) whose first 8 bits after the point are j: Inverse near 1 / c
// with c = 1 + (j + 1/2) / 256 (c = 1 for j = 0, c = 2 for j = 255, so that m * Inverse - 1 is
// exact next to 1), and Log = -ln Inverse, less ln 2 from j = 106 on (m >= sqrt 2), where the
// caller counts one binary exponent more.
void PrintLogTable() {
    std::printf(
        "// Reciprocals and logarithms for the significand's first eight bits j (see Log).\n"
        "inline constexpr std::array<LogEntry, 256> LogOfSignificand = {{\n");
    Number v, ln2;
    mpfr_const_log2(ln2.V, MPFR_RNDN);
    for (int j = 0; j < 256; ++j) {
        long double inverse = 1.0L;
        if (j == 255) {
            inverse = 0.5L;
        } else if (j > 0) {
            mpfr_set_ui(v.V, 2 * j + 1, MPFR_RNDN);
            mpfr_div_ui(v.V, v.V, 512, MPFR_RNDN);
            mpfr_add_ui(v.V, v.V, 1, MPFR_RNDN);
            mpfr_ui_div(v.V, 1, v.V, MPFR_RNDN);
            inverse = Nearest(v.V);
        }
        mpfr_set_ld(v.V, inverse, MPFR_RNDN);
        mpfr_log(v.V, v.V, MPFR_RNDN);
        mpfr_neg(v.V, v.V, MPFR_RNDN);
        if (j >= 106) {
            mpfr_sub(v.V, v.V, ln2.V, MPFR_RNDN);
        }
        if (mpfr_zero_p(v.V)) {
            mpfr_set_ui(v.V, 0, MPFR_RNDN); // +0, not the -0 of -ln 1
        }
        std::printf("    {%LaL, ", inverse);
        PrintPair(v.V);
        std::printf("},\n");
    }
    std::printf("}};\n\n");
}

void PrintAtanTable() {
    PrintPairsOfSixtyFourths("atan(j/64)", "AtanOfSixtyFourths", 64,
                             [](mpfr_t v) { mpfr_atan(v, v, MPFR_RNDN); });
}

// The bits of 2/pi in 64-bit words, the first word zero: word k holds the bits of weight
// 2^(63 - 64k) down to 2^(-64k) of 2/pi (its bit 63 is the one of weight 2^(63-64k)).
void PrintTwoOverPiBits() {
    constexpr int words = 262;
    std::printf(
        "// 2/pi in 64-bit words, word k the bits of weight 2^(63 - 64k) to 2^(-64k); word 0 is\n"
        "// zero.\n"
        "inline constexpr std::array<std::uint64_t, %d> TwoOverPiWords = {{\n",
        words);
    Number v, w;
    mpfr_const_pi(v.V, MPFR_RNDN);
    mpfr_ui_div(v.V, 2, v.V, MPFR_RNDN);
    for (int k = 0; k < words; ++k) {
        std::uint64_t word = 0;
        if (k > 0) {
            mpfr_mul_2ui(v.V, v.V, 64, MPFR_RNDN);
            mpfr_trunc(w.V, v.V);
            mpfr_sub(v.V, v.V, w.V, MPFR_RNDN);
            word = static_cast<std::uint64_t>(mpfr_get_ui(w.V, MPFR_RNDZ));
        }
        std::printf("%s0x%016llxULL,%s", k % 3 == 0 ? "    " : " ",
                    static_cast<unsigned long long>(word), k % 3 == 2 ? "\n" : "");
    }
    std::printf("\n}};\n\n");
}

} // namespace

int main() {
    std::printf("#pragma once\n"
                "// Written by tests/elementary/generate_tables.cpp from MPFR; do not edit.\n"
                "#include \"elementary/pair.h\"\n\n"
                "#include <array>\n#include <cstdint>\n\n"
                "namespace elementary::tables {\n\n"
                "struct SinCosPair {\n    Pair Sin;\n    Pair Cos;\n};\n"
                "struct LogEntry {\n    long double Inverse;\n    Pair Log;\n};\n\n");
    PrintConstants();
    PrintSinCosTable();
    PrintExpTable();
    PrintLogTable();
    PrintAtanTable();
    PrintTwoOverPiBits();
    std::printf("} // namespace elementary::tables\n");
}
