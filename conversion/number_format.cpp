#include "conversion/number_format.h"

#include "conversion/fixed_text.h"

namespace trmap {

std::string FormatFixed(long double value, int width, int decimals,
                        std::string_view decimalSeparator) {
    std::string text = FixedText(value, width, decimals);
    if (decimalSeparator == ".") {
        return text; // FixedText's own point: nothing to look for
    }
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    return text;
}

} // namespace trmap
