#pragma once
// The named colours of the window. Values are the classic 16-colour palette; the two system
// colours are fixed greys standing for the scroll-bar and the inactive-border colour.
#include <cstdint>

namespace trmap::form {

struct Colour {
    std::uint8_t Red, Green, Blue;
    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour Maroon{128, 0, 0};
inline constexpr Colour Blue{0, 0, 255};
inline constexpr Colour Teal{0, 128, 128};
inline constexpr Colour Navy{0, 0, 128};
inline constexpr Colour Olive{128, 128, 0};
inline constexpr Colour Purple{128, 0, 128};
inline constexpr Colour Red{255, 0, 0};
inline constexpr Colour Grey{128, 128, 128};

// Background of a disabled height field and of an S-JTSK/S-42 height output.
inline constexpr Colour ScrollBarGrey{200, 200, 200};
// Background behind the "SMO - 5" caption.
inline constexpr Colour InactiveBorderGrey{212, 208, 200};

} // namespace trmap::form
