#include "conversion/parse_number.h"

#include "conversion/c_locale_strtold.h"
#include "support/program_error.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace trmap {

namespace {

// The parts of a text that fits ParseNumber's syntax, as views into the text.
struct NumberParts {
    bool Negative = false;
    std::string_view IntegerDigits;  // may be empty
    std::string_view FractionDigits; // may be empty
    bool HasExponent = false;
    bool ExponentNegative = false;
    std::string_view ExponentDigits; // at least one digit when HasExponent
};

// Scans [blanks][sign]digits[.digits][(E|e)[sign]digit{digit}], where only the space is a blank
// and both digit runs may be empty. Returns the 0-based index of the first character that does
// not fit (text.size() when the text ends too early: after blanks and a sign, or inside the
// exponent), or npos when the whole text fits.
std::size_t Scan(std::string_view text, NumberParts& parts) {
    std::size_t i = 0;
    const auto digitRun = [&] {
        const std::size_t start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
            ++i;
        }
        return text.substr(start, i - start);
    };

    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        parts.Negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        return i;
    }
    parts.IntegerDigits = digitRun();
    if (i < text.size() && text[i] == '.') {
        ++i;
        parts.FractionDigits = digitRun();
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        parts.HasExponent = true;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            parts.ExponentNegative = text[i] == '-';
            ++i;
        }
        parts.ExponentDigits = digitRun();
        if (parts.ExponentDigits.empty()) {
            return i;
        }
    }
    if (i < text.size()) {
        return i;
    }
    return std::string_view::npos;
}

// The fast path: the value of a short decimal in one exact rounding, without strtold.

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

// The long double nearest to the number, as strtold gives it, when that takes one rounding:
// at most 19 significant digits (an integer below 2^64, exact in the 64-bit significand) and
// a power of ten from 10^-27 to 10^27 (exact too, 5^27 < 2^64), so that the one rounding of
// their quotient or product is the correctly rounded value. Zero for a number without a
// nonzero digit, whatever its exponent. Empty for every other number.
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

// The plain path, through strtold.

// Value of a scanned number, correctly rounded to the nearest long double. A value beyond the
// range of long double becomes infinite; one below it becomes a subnormal or zero.
long double StrtoldValue(const NumberParts& parts) {
    std::string canonical;
    canonical.reserve(parts.IntegerDigits.size() + parts.FractionDigits.size() +
                      parts.ExponentDigits.size() + 6);
    canonical += parts.Negative ? "-" : "";
    canonical += parts.IntegerDigits.empty() ? std::string_view("0") : parts.IntegerDigits;
    canonical += '.';
    canonical += parts.FractionDigits;
    if (parts.HasExponent) {
        canonical += parts.ExponentNegative ? "e-" : "e";
        canonical += parts.ExponentDigits;
    }
    char* end = nullptr;
    const long double value = CLocaleStrtold(canonical.c_str(), &end);
    if (end != canonical.c_str() + canonical.size()) {
        throw support::ProgramError("ParseNumber: scanned number not converted: " + canonical);
    }
    return value;
}

// The verdict on `text`, and the value of a number by `valueOf`.
template <class ValueOf> ParsedNumber Parsed(std::string_view text, ValueOf valueOf) {
    if (text.empty()) {
        return {0.0L, 1};
    }
    NumberParts parts;
    const std::size_t bad = Scan(text, parts);
    if (bad != std::string_view::npos) {
        return {0.0L, bad + 1};
    }
    return {valueOf(parts), 0};
}

} // namespace

ParsedNumber ParseNumber(std::string_view text) {
    return Parsed(text, [](const NumberParts& parts) {
        const std::optional<long double> shortValue = ShortDecimalValue(parts);
        return shortValue ? *shortValue : StrtoldValue(parts);
    });
}

ParsedNumber ParseNumberPlain(std::string_view text) {
    return Parsed(text, StrtoldValue);
}

} // namespace trmap
