#include "conversion/c_locale_strtold.h"

#include "support/program_error.h"

#include <cstdlib>

#ifdef _WIN32
#include <string_view>
#else
#include <locale.h>
#endif

namespace trmap {

#ifdef _WIN32

namespace {

// A run of decimal digits at the start of `text`.
std::string_view Digits(const char* text) {
    std::size_t length = 0;
    while (text[length] >= '0' && text[length] <= '9') {
        ++length;
    }
    return {text, length};
}

// A power of ten this far from zero takes any number of fewer than a hundred million digits
// beyond the range of long double, to infinity or to zero: larger ones can stop here.
constexpr long long ExponentBound = 1'000'000'000;

long long BoundedExponent(std::string_view digits) {
    long long value = 0;
    for (const char digit : digits) {
        value = value * 10 + (digit - '0');
        if (value >= ExponentBound) {
            return ExponentBound;
        }
    }
    return value;
}

} // namespace

// Windows has no strtold_l, and MinGW's strtold takes the decimal point of the locale set
// with setlocale. A number without one reads the same in every locale: the digits before and
// after the point are written as one integer, and the exponent takes the point's place.
long double CLocaleStrtold(const char* text, char** end) {
    const char* at = text;
    const bool negative = *at == '-';
    at += negative ? 1 : 0;
    const std::string_view integer = Digits(at);
    at += integer.size();
    std::string_view fraction;
    if (*at == '.') {
        fraction = Digits(at + 1);
        at += 1 + fraction.size();
    }
    if (integer.empty() && fraction.empty()) {
        *end = const_cast<char*>(text);
        return 0.0L;
    }
    long long exponent = 0;
    if (*at == 'e' || *at == 'E') {
        const bool exponentNegative = at[1] == '-';
        const std::string_view digits = Digits(at + 1 + (exponentNegative ? 1 : 0));
        if (!digits.empty()) {
            exponent = exponentNegative ? -BoundedExponent(digits) : BoundedExponent(digits);
            at = digits.data() + digits.size();
        }
    }
    std::string plain(negative ? "-" : "");
    plain.append(integer).append(fraction);
    plain += 'e';
    plain += std::to_string(exponent - static_cast<long long>(fraction.size()));
    char* plainEnd = nullptr;
    const long double value = std::strtold(plain.c_str(), &plainEnd);
    *end = const_cast<char*>(plainEnd == plain.c_str() + plain.size() ? at : text);
    return value;
}

#else

namespace {

// A locale-independent "C" locale for strtold_l.
class CLocale {
public:
    CLocale() : locale_(newlocale(LC_ALL_MASK, "C", locale_t{})) {
        if (locale_ == locale_t{}) {
            throw support::ProgramError("the C locale is not available");
        }
    }
    ~CLocale() { freelocale(locale_); }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;
    locale_t Get() const { return locale_; }

private:
    locale_t locale_;
};

// Made once; strtold_l only reads it, from any thread.
const CLocale& TheCLocale() {
    static const CLocale c;
    return c;
}

} // namespace

long double CLocaleStrtold(const char* text, char** end) {
    return strtold_l(text, end, TheCLocale().Get());
}

#endif

} // namespace trmap
