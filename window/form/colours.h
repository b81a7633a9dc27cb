#pragma once
// The named colours of the window. Values are the classic 16-colour palette; the two system
// colours are fixed greys standing for the scroll-bar and the inactive-border colour.
#include <QRgb>

namespace trmap::form {

inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb Maroon = qRgb(128, 0, 0);
inline constexpr QRgb Blue = qRgb(0, 0, 255);
inline constexpr QRgb Teal = qRgb(0, 128, 128);
inline constexpr QRgb Navy = qRgb(0, 0, 128);
inline constexpr QRgb Olive = qRgb(128, 128, 0);
inline constexpr QRgb Purple = qRgb(128, 0, 128);

// Background of a disabled height field and of an S-JTSK/S-42 height output.
inline constexpr QRgb ScrollBarGrey = qRgb(200, 200, 200);
// Background behind the "SMO - 5" caption.
inline constexpr QRgb InactiveBorderGrey = qRgb(212, 208, 200);

} // namespace trmap::form
