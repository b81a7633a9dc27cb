#include "conversion/c_locale_strtold.h"
#include "conversion/input.h"
#include "conversion/number_parts.h"
#include "conversion/short_decimal.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace trmap {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Scans [blanks][sign]digits[.digits][(E|e)[sign]digit{digit}], where only the space is a blank
// and both digit runs may be empty. Returns the 0-based index of the first character that does
// not fit (text.size() when the text ends too early: after blanks and a sign, or inside the
// exponent), or npos when the whole text fits.
std::size_t Scan(std::string_view text, NumberParts& parts) {
    std::size_t i = 0;
    const auto digitRun = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) {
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
        throw std::logic_error("ParseNumber: scanned number not converted: " + canonical);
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
