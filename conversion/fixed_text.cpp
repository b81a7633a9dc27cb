#include "conversion/fixed_text.h"

#include "conversion/decimal_units.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace trmap {

namespace {

// "00", "01", ... "99": two digits per division by 100.
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the last two decimal digits of n before `end`; returns n / 100.
std::uint64_t PutTwoDigits(char*& end, std::uint64_t n) {
    end -= 2;
    std::memcpy(end, &DigitPairs[2 * (n % 100)], 2);
    return n / 100;
}

// "-123.450" for units = 123450 at 3 decimals, written backwards so that it ends at `end`;
// returns where it starts. At least one integer digit, exactly `decimals` after the point.
char* PutFixed(char* end, DecimalUnits value, int decimals) {
    char* start = end;
    std::uint64_t n = value.Units;
    int fractionLeft = decimals;
    for (; fractionLeft >= 2; fractionLeft -= 2) {
        n = PutTwoDigits(start, n);
    }
    if (fractionLeft == 1) {
        *--start = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimals > 0) {
        *--start = '.';
    }
    while (n >= 100) {
        n = PutTwoDigits(start, n);
    }
    if (n >= 10) {
        n = PutTwoDigits(start, n);
    } else {
        *--start = static_cast<char>('0' + n);
    }
    if (value.Negative) {
        *--start = '-';
    }
    return start;
}

} // namespace

std::string FixedText(long double value, int width, int decimals) {
    std::string text;
    text.reserve(width > 0 ? static_cast<std::size_t>(width) : 0);
    AppendFixedText(text, value, width, decimals);
    return text;
}

void AppendFixedText(std::string& text, long double value, int width, int decimals) {
    const std::optional<DecimalUnits> units = RoundToDecimalUnits(value, decimals);
    if (!units) {
        text += FixedTextPlain(value, width, decimals);
        return;
    }
    // Sign, 20 digits of a 64-bit number (or a leading 0 and 19 decimals) and the point.
    std::array<char, 24> buffer;
    char* const end = buffer.data() + buffer.size();
    const char* const start = PutFixed(end, *units, decimals);
    const auto size = static_cast<std::size_t>(end - start);
    if (width > 0 && static_cast<std::size_t>(width) > size) {
        text.append(static_cast<std::size_t>(width) - size, ' ');
    }
    text.append(start, size);
}

std::string FixedTextPlain(long double value, int width, int decimals) {
    // The largest long double has 4933 integer digits; with sign, point and decimals this fits.
    std::array<char, 5120> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc{}) {
        throw std::length_error("FixedText: too many decimals");
    }
    std::string text(buffer.data(), end);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

} // namespace trmap
