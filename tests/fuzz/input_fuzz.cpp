// Fuzzes the number parser and the input check.
//
// ParseNumber takes the raw bytes; its verdict is compared with a matcher of the number syntax
// written here, and the value of an accepted text with glibc's strtold_l in the C locale.
// ReadInput takes the bytes split at line feeds into the texts of the entry fields, in the order
// they are read, for both angle formats and all three input systems. A checked point must lie
// in the accepted area with every value finite, the verdict must follow from the parsed fields,
// and fields that are not read must change nothing.
#include "conversion/input.h"
#include "conversion/parse_number.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "input_fuzz: %s; text [%.*s]\n", what, static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What the matcher found in a text of the number syntax.
struct NumberShape {
    bool Matches = false;
    bool Negative = false;
    bool HasMantissaDigits = false; // a digit before the exponent letter
};

// [spaces][sign]digits[.digits][(E|e)[sign]digits]: only the space is a blank, both mantissa
// digit runs may be empty, the exponent needs a digit, and something must follow the spaces
// and sign.
NumberShape ShapeOf(std::string_view text) {
    NumberShape shape;
    std::size_t i = 0;
    const auto skipDigits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        return i > start;
    };
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        shape.Negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        return shape;
    }
    shape.HasMantissaDigits = skipDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        shape.HasMantissaDigits = skipDigits() || shape.HasMantissaDigits;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (!skipDigits()) {
            return shape;
        }
    }
    shape.Matches = i == text.size();
    return shape;
}

// Same value: equal bits of the 80-bit format (sign, exponent, significand).
bool SameValue(long double a, long double b) {
    constexpr std::size_t ValueBytes = 10;
    return std::memcmp(&a, &b, ValueBytes) == 0;
}

void CheckParseNumber(std::string_view text) {
    const trmap::ParsedNumber parsed = trmap::ParseNumber(text);
    const NumberShape shape = ShapeOf(text);
    if (shape.Matches != (parsed.ErrorPosition == 0)) {
        Fail(shape.Matches ? "a number refused" : "a non-number accepted", text);
    }
    if (!shape.Matches) {
        if (parsed.ErrorPosition > text.size() + 1) {
            Fail("error position beyond the text", text);
        }
        return;
    }
    if (std::isnan(parsed.Value)) {
        Fail("NaN read", text);
    }
    if (!shape.HasMantissaDigits) {
        // "." and ".e5" read as zero, with the sign typed.
        if (parsed.Value != 0.0L || std::signbit(parsed.Value) != shape.Negative) {
            Fail("a number without digits is not zero", text);
        }
        return;
    }
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (c == locale_t{}) {
        Fail("no C locale", text);
    }
    const std::string terminated(text);
    char* end = nullptr;
    const long double expected = strtold_l(terminated.c_str(), &end, c);
    freelocale(c);
    if (end != terminated.c_str() + terminated.size()) {
        Fail("strtold_l stops early on an accepted text", text);
    }
    if (!SameValue(parsed.Value, expected)) {
        Fail("value differs from strtold_l", text);
    }
}

// The texts of the entry fields in the order ReadInput reads them for a format and system,
// then the others.
std::array<std::string*, 9> FieldOrder(trmap::EntryTexts& texts, trmap::AngleFormat format,
                                       trmap::InputSystem system) {
    std::array<std::string*, 9> order{};
    std::size_t n = 0;
    const auto add = [&](std::string& text) { order[n++] = &text; };
    if (format == trmap::AngleFormat::Dms) {
        for (std::string* text : {&texts.Edit1, &texts.Edit2, &texts.Edit3, &texts.Edit8,
                                  &texts.Edit9, &texts.Edit10}) {
            add(*text);
        }
    } else {
        add(texts.Edit11);
        add(texts.Edit12);
    }
    if (system == trmap::InputSystem::Wgs84) {
        add(texts.Edit13);
    }
    for (std::string* text : {&texts.Edit1, &texts.Edit2, &texts.Edit3, &texts.Edit8, &texts.Edit9,
                              &texts.Edit10, &texts.Edit11, &texts.Edit12, &texts.Edit13}) {
        bool taken = false;
        for (std::size_t i = 0; i < n; ++i) {
            taken = taken || order[i] == text;
        }
        if (!taken) {
            add(*text);
        }
    }
    return order;
}

std::size_t FieldsRead(trmap::AngleFormat format, trmap::InputSystem system) {
    return (format == trmap::AngleFormat::Dms ? 6 : 2) + (system == trmap::InputSystem::Wgs84);
}

bool InArea(long double longitude, long double latitude) {
    return longitude >= trmap::area::WestLongitude && longitude <= trmap::area::EastLongitude &&
           latitude >= trmap::area::SouthLatitude && latitude <= trmap::area::NorthLatitude;
}

bool InHeightRange(long double height) {
    return height >= trmap::area::LowestHeight && height <= trmap::area::HighestHeight;
}

bool SameResult(const trmap::InputResult& a, const trmap::InputResult& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const auto* message = std::get_if<trmap::ComputeMessage>(&a)) {
        return *message == std::get<trmap::ComputeMessage>(b);
    }
    const auto& p = std::get<trmap::CheckedInput>(a);
    const auto& q = std::get<trmap::CheckedInput>(b);
    return SameValue(p.Longitude, q.Longitude) && SameValue(p.Latitude, q.Latitude) &&
           SameValue(p.Height, q.Height);
}

// Longitude, latitude and height straight from the parsed fields, when the angles need no
// arithmetic: decimal degrees, or degrees whose minutes and seconds read as zero.
struct PlainPoint {
    bool Known = false;
    long double Longitude = 0.0L;
    long double Latitude = 0.0L;
    long double Height = 0.0L;
};

PlainPoint PlainPointOf(const std::vector<long double>& values, trmap::AngleFormat format,
                        bool wgs84) {
    PlainPoint point;
    if (format == trmap::AngleFormat::Decimal) {
        point = {true, values[0], values[1], wgs84 ? values[2] : 0.0L};
    } else {
        const bool whole =
            values[1] == 0.0L && values[2] == 0.0L && values[4] == 0.0L && values[5] == 0.0L;
        point = {whole, values[0], values[3], wgs84 ? values[6] : 0.0L};
    }
    return point;
}

void CheckReadInput(trmap::AngleFormat format, trmap::InputSystem system, std::string_view rest) {
    const bool wgs84 = system == trmap::InputSystem::Wgs84;
    trmap::EntryTexts texts;
    const std::array<std::string*, 9> order = FieldOrder(texts, format, system);
    for (std::string* field : order) {
        const std::size_t end = rest.find('\n');
        *field = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    const std::size_t read = FieldsRead(format, system);

    const trmap::InputResult result = trmap::ReadInput(format, system, texts);
    const std::string_view first = *order[0];

    // Fields that are not read change nothing.
    trmap::EntryTexts readOnly = texts;
    const std::array<std::string*, 9> readOnlyOrder = FieldOrder(readOnly, format, system);
    for (std::size_t i = read; i < readOnlyOrder.size(); ++i) {
        readOnlyOrder[i]->assign("x");
    }
    if (!SameResult(result, trmap::ReadInput(format, system, readOnly))) {
        Fail("a field that is not read changes the result", first);
    }

    bool allNumbers = true;
    bool allFinite = true;
    std::vector<long double> values;
    for (std::size_t i = 0; i < read; ++i) {
        const trmap::ParsedNumber parsed = trmap::ParseNumber(*order[i]);
        allNumbers = allNumbers && parsed.ErrorPosition == 0;
        allFinite = allFinite && std::isfinite(parsed.Value);
        values.push_back(parsed.Value);
    }
    const PlainPoint plain = PlainPointOf(values, format, wgs84);

    if (const auto* message = std::get_if<trmap::ComputeMessage>(&result)) {
        if (*message != (allNumbers ? trmap::ComputeMessage::OutOfRange
                                    : trmap::ComputeMessage::InvalidValues)) {
            Fail("wrong message number", first);
        }
        if (allNumbers && allFinite && plain.Known && InArea(plain.Longitude, plain.Latitude) &&
            (!wgs84 || InHeightRange(plain.Height))) {
            Fail("a point in the area refused", first);
        }
        return;
    }
    const auto& point = std::get<trmap::CheckedInput>(result);
    if (!allNumbers || !allFinite) {
        Fail("a point from a field that is no finite number", first);
    }
    if (!std::isfinite(point.Longitude) || !std::isfinite(point.Latitude) ||
        !InArea(point.Longitude, point.Latitude)) {
        Fail("a point outside the area accepted", first);
    }
    if (wgs84 && (!std::isfinite(point.Height) || !InHeightRange(point.Height))) {
        Fail("a height out of range accepted", first);
    }
    if (plain.Known && (!SameValue(point.Longitude, plain.Longitude) ||
                        !SameValue(point.Latitude, plain.Latitude) ||
                        (wgs84 && !SameValue(point.Height, plain.Height)))) {
        Fail("degrees not taken as parsed", first);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckParseNumber(bytes);
    for (const auto format : {trmap::AngleFormat::Decimal, trmap::AngleFormat::Dms}) {
        for (const auto system :
             {trmap::InputSystem::Wgs84, trmap::InputSystem::Sjtsk, trmap::InputSystem::S42}) {
            CheckReadInput(format, system, bytes);
        }
    }
    return 0;
}
