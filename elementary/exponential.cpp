#include "elementary/exponential.h"

#include "elementary/format_bits.h"
#include "elementary/pair.h"
#include "elementary/tables.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace elementary {
namespace {

constexpr long double Infinity = std::numeric_limits<long double>::infinity();
// exp x overflows above ln(largest finite) = 11356.52...; it is below half the smallest
// subnormal under ln 2^-16446 = -11399.5...
constexpr long double OverflowFrom = 11357.0L;
constexpr long double ZeroBelow = -11400.0L;
// Below this |x|, exp x rounds to 1 + x.
constexpr long double Tiny = 0x1p-66L;

// exp(x + xLow) = Value * 2^Exponent, for ZeroBelow <= x < OverflowFrom: x = k ln2/64 + r with
// ln 2/64 in three parts (Cody and Waite; |k| < 2^21), exp x = 2^(k/64) exp r with 2^(j/64)
// from the table and exp r - 1 by its Taylor series to r^8 (|r| <= ln2/128; the next term lies
// below 2^-86).
struct Scaled {
    Pair Value;
    int Exponent;
};

Scaled ExpOfPair(long double x, long double xLow) {
    // k need only be the nearest integer to some 2^-50 (53 bits of 64/ln 2). x - k Part1 is
    // exact; the rest of ln2/64 in one number (to 2^-110) times k errs by 2^-89 at most
    // (|k| < 2^21), and that product's rounding is all the pair r leaves out.
    constexpr long double sixtyFourOverLn2 = ShortConstant(tables::SixtyFourOverLn2);
    constexpr long double part23 = tables::Ln2By64Part2 + tables::Ln2By64Part3;
    const long double shifted = x * sixtyFourOverLn2 + IntegerShifter;
    const long double k = shifted - IntegerShifter;
    const long double t1 = x - k * tables::Ln2By64Part1;
    const Pair t2 = Sum(t1, -(k * part23));
    const Pair r = QuickSum(t2.Hi, t2.Lo + xLow);
    const long long turns = ShiftedInteger(shifted);
    // exp r - 1 - r.Hi = r.Lo (1 + r.Hi) + r.Hi^2 (1/2 + r.Hi/6 + ... + r.Hi^6/8!), the
    // polynomial by Estrin's scheme: its terms in parallel, not one long chain. Its
    // coefficients to 53 bits: the first rounded one, 1/6, weighs r^3 < 2^-22 of the result.
    const long double rh = r.Hi;
    const long double z = rh * rh;
    const long double z2 = z * z;
    constexpr long double c3 = ShortConstant(1.0L / 6);
    constexpr long double c4 = ShortConstant(1.0L / 24);
    constexpr long double c5 = ShortConstant(1.0L / 120);
    constexpr long double c6 = ShortConstant(1.0L / 720);
    constexpr long double c7 = ShortConstant(1.0L / 5040);
    constexpr long double c8 = ShortConstant(1.0L / 40320);
    const long double series =
        ((0.5L + rh * c3) + z * (c4 + rh * c5)) + z2 * ((c6 + rh * c7) + z * c8);
    const long double q = r.Lo + rh * r.Lo + z * series;
    const Pair& t = tables::TwoToSixtyFourths[static_cast<std::size_t>(turns & 63)];
    const Pair p = Product(t.Hi, r.Hi);
    const Pair s = QuickSum(t.Hi, p.Hi);
    const long double tail = s.Lo + p.Lo + t.Hi * q + t.Lo + t.Lo * r.Hi;
    return {QuickSum(s.Hi, tail), static_cast<int>(turns >> 6)};
}

long double ExpOfFinite(long double x, long double xLow) {
    if (x >= OverflowFrom) {
        return Infinity;
    }
    if (x < ZeroBelow) {
        return 0.0L;
    }
    const Scaled e = ExpOfPair(x, xLow);
    // Value in [2^-1/128, 2): scaled exactly by a power of two where the result is normal.
    if (e.Exponent > -16381 && e.Exponent < 16383) {
        return e.Value.Hi * PowerOfTwo(e.Exponent);
    }
    return std::ldexp(e.Value.Hi, e.Exponent);
}

// ln x for finite x > 0: x = 2^e m, m in [1, 2) with first eight bits j after the point;
// ln x = e ln 2 + ln(1/Inverse_j) + ln(1 + r), r = m Inverse_j - 1 exact as a pair,
// |r| < 2^-8, ln(1 + r) by its Taylor series to r^10 (the next term lies below 2^-83 of r).
Pair LogOfPositive(long double x) {
    const bool subnormal = BiasedExponent(x) == 0;
    const long double normal = subnormal ? x * 0x1p64L : x;
    int e = BiasedExponent(normal) - 16383 - (subnormal ? 64 : 0);
    const std::uint64_t significand = SignificandBits(normal);
    // m from the significand's bits as an integer: the x87 loads 8 bytes an integer store has
    // just written at once, where the 10 bytes of a long double written in two stores wait.
    const long double m =
        1.0L + static_cast<long double>(static_cast<std::int64_t>(significand << 1 >> 1)) *
                   0x1p-63L;
    const int j = static_cast<int>((significand >> 55) & 0xff);
    if (j >= 106) {
        e += 1; // the entry is of m/2 in [sqrt 1/2, 1)
    }
    const tables::LogEntry& entry = tables::LogOfSignificand[static_cast<std::size_t>(j)];
    const Pair p = Product(m, entry.Inverse);
    const Pair r = Sum(p.Hi - 1.0L, p.Lo);
    const Pair square = Square(r.Hi);
    const long double rh = r.Hi;
    // ln(1 + r) - r + r^2/2 = r^3 (1/3 - r/4 + ... - r^7/10), by Estrin's scheme, the
    // coefficients past 1/3 to 53 bits (r^5 < 2^-32 of r); the term of r^11 lies below 2^-83
    // of r.
    const long double r2 = rh * rh;
    const long double r4 = r2 * r2;
    constexpr long double c5 = ShortConstant(1.0L / 5);
    constexpr long double c6 = ShortConstant(1.0L / 6);
    constexpr long double c7 = ShortConstant(1.0L / 7);
    constexpr long double c9 = ShortConstant(1.0L / 9);
    constexpr long double c10 = ShortConstant(1.0L / 10);
    const long double tail =
        rh * square.Hi *
        (((1.0L / 3 - rh * 0.25L) + r2 * (c5 - rh * c6)) +
         r4 * ((c7 - rh * 0.125L) + r2 * (c9 - rh * c10)));
    const Pair s = Sum(rh, -0.5L * square.Hi);
    const long double log1pLow = s.Lo + ((r.Lo - 0.5L * square.Lo - rh * r.Lo) + tail);
    const auto ef = static_cast<long double>(e);
    // Ln2Low to 53 bits errs by 2^-98 at most, times |e| < 2^15; e Ln2High is exact.
    constexpr long double ln2Low = ShortConstant(tables::Ln2Low);
    // The three heads summed exactly, all low parts after them.
    const Pair heads = Sum(ef * tables::Ln2High, entry.Log.Hi);
    const Pair sum = Sum(heads.Hi, s.Hi);
    return QuickSum(sum.Hi,
                    sum.Lo + (heads.Lo + ((ef * ln2Low + entry.Log.Lo) + log1pLow)));
}

bool IsOddInteger(long double y) {
    return std::trunc(y) == y && std::fmod(y, 2.0L) != 0.0L;
}

} // namespace

[[gnu::flatten]] long double Exp(long double x) {
    if (std::isnan(x)) {
        return x + x;
    }
    if (std::fabs(x) < Tiny) {
        return 1.0L + x;
    }
    return ExpOfFinite(x, 0.0L);
}

[[gnu::flatten]] long double Log(long double x) {
    if (std::isnan(x) || x == Infinity) {
        return x + x;
    }
    if (x == 0.0L) {
        return -Infinity;
    }
    if (x < 0.0L) {
        return std::numeric_limits<long double>::quiet_NaN();
    }
    return LogOfPositive(x).Hi;
}

[[gnu::flatten]] long double Pow(long double x, long double y) {
    if (y == 0.0L || x == 1.0L) {
        return 1.0L;
    }
    if (std::isnan(x) || std::isnan(y)) {
        return x + y;
    }
    const long double a = std::fabs(x);
    if (std::isinf(y)) {
        if (a == 1.0L) {
            return 1.0L;
        }
        return (a < 1.0L) == (y < 0.0L) ? Infinity : 0.0L;
    }
    const bool odd = IsOddInteger(y);
    const long double sign = std::signbit(x) && odd ? -1.0L : 1.0L;
    if (a == 0.0L || std::isinf(a)) {
        const bool large = (a == 0.0L) == (y < 0.0L);
        return sign * (large ? Infinity : 0.0L);
    }
    if (x < 0.0L && std::trunc(y) != y) {
        return std::numeric_limits<long double>::quiet_NaN();
    }
    if (a == 1.0L) {
        return sign;
    }
    // exp(y ln |x|), y ln |x| to the pair's precision where the result is finite and not 0.
    const Pair log = LogOfPositive(a);
    const long double roughly = log.Hi * y;
    if (roughly >= OverflowFrom || roughly < ZeroBelow) {
        return sign * (roughly > 0.0L ? Infinity : 0.0L);
    }
    const Pair exponent = Multiply(log, y);
    return sign * ExpOfFinite(exponent.Hi, exponent.Lo);
}

} // namespace elementary
