#pragma once
// Reading a typed number: the full stop is the decimal separator, always.
#include <cstddef>
#include <string_view>

namespace trmap {

// Value and the 1-based position of the first character that breaks the number syntax
// (0 when the whole text is a number). The full stop is the decimal separator, always.
// A number beyond the range of long double (1e5000) reads as an infinity, one below it
// (1e-5000) as zero or a subnormal; ReadInput answers an infinity with message 2.
struct ParsedNumber {
    long double Value;
    std::size_t ErrorPosition;
};
ParsedNumber ParseNumber(std::string_view text);
// The same with every value through strtold: the reference for ParseNumber's short path.
ParsedNumber ParseNumberPlain(std::string_view text);

} // namespace trmap
