#include "conversion/short_decimal.h"

#include <array>
#include <cstdint>

namespace trmap {

namespace {

// 10^19 - 1 is the largest run of nines below 2^64.
constexpr int MaxSignificantDigits = 19;
constexpr int MaxExactPowerOfTen = 27;

constexpr std::array<long double, MaxExactPowerOfTen + 1> PowersOfTen = [] {
    std::array<long double, MaxExactPowerOfTen + 1> powers{};
    long double power = 1.0L;
    for (long double& entry : powers) {
        entry = power;
        power *= 10.0L;
    }
    return powers;
}();

// Beyond every exponent that a text in memory can bring back into the exact range: the
// fraction digits that lower it are fewer than this.
constexpr std::int64_t ExponentCap = 1'000'000'000'000'000;

std::int64_t ExponentOf(const NumberParts& parts) {
    std::int64_t exponent = 0;
    for (const char digit : parts.ExponentDigits) {
        exponent = exponent * 10 + (digit - '0');
        if (exponent > ExponentCap) {
            break;
        }
    }
    return parts.ExponentNegative ? -exponent : exponent;
}

std::string_view WithoutTrailingZeros(std::string_view digits) {
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
    }
    return digits;
}

} // namespace

std::optional<long double> ShortDecimalValue(const NumberParts& parts) {
    // value = (integer digits, fraction digits as one integer) * 10^exponent, trailing zeros
    // moved into the exponent.
    std::string_view integer = parts.IntegerDigits;
    const std::string_view fraction = WithoutTrailingZeros(parts.FractionDigits);
    std::int64_t exponent = ExponentOf(parts) - static_cast<std::int64_t>(fraction.size());
    if (fraction.empty()) {
        const std::string_view significant = WithoutTrailingZeros(integer);
        exponent += static_cast<std::int64_t>(integer.size() - significant.size());
        integer = significant;
    }
    std::uint64_t digits = 0;
    int significantDigits = 0;
    for (const std::string_view run : {integer, fraction}) {
        for (const char digit : run) {
            if (digits == 0 && digit == '0') {
                continue; // a leading zero
            }
            if (++significantDigits > MaxSignificantDigits) {
                return std::nullopt;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(digit - '0');
        }
    }
    if (digits == 0) {
        return parts.Negative ? -0.0L : 0.0L;
    }
    if (exponent < -MaxExactPowerOfTen || exponent > MaxExactPowerOfTen) {
        return std::nullopt;
    }
    // The sign goes on before the one rounding, which then is that of the signed value, as in
    // strtold. The x87 unit rounds to the 64-bit significand (its default precision, which
    // every long double of this program relies on).
    const auto magnitude = static_cast<long double>(digits);
    const long double value = parts.Negative ? -magnitude : magnitude;
    return exponent < 0 ? value / PowersOfTen[static_cast<std::size_t>(-exponent)]
                        : value * PowersOfTen[static_cast<std::size_t>(exponent)];
}

} // namespace trmap
