#pragma once
// The parts of a text that fits ParseNumber's syntax, as views into the text.
#include <string_view>

namespace trmap {

struct NumberParts {
    bool Negative = false;
    std::string_view IntegerDigits;  // may be empty
    std::string_view FractionDigits; // may be empty
    bool HasExponent = false;
    bool ExponentNegative = false;
    std::string_view ExponentDigits; // at least one digit when HasExponent
};

} // namespace trmap
