#include "geodesy/fixed_text.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace geodesy {

std::string FixedText(long double value, int width, int decimals) {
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

} // namespace geodesy
