#pragma once
// strtold as in the "C" locale: the full stop is the decimal point, whatever locale the
// program has set (the window sets the user's, for the numbers it shows).
#include <string>

namespace trmap {

// The long double nearest to the decimal number at the start of `text`, which is written
// [-]digits[.digits][e[-]digits] (at least one digit before the exponent); `end` receives
// where the number ends, and `text` when there is none.
long double CLocaleStrtold(const char* text, char** end);

} // namespace trmap
