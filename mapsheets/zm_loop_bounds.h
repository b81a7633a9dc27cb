#pragma once
// Bounds of the four nested loops that enumerate ZM sheets.
#include <array>
#include <cstdint>

namespace mapsheets {

// The parts of a ZM sheet number, in the nesting order of the enumeration.
enum class SheetNumberPart { N200, Q100, Q50, Last };

struct LoopBound {
    std::int32_t First;
    std::int32_t Last;
};

// Indexed by SheetNumberPart. The last bound of Last holds for series 1 to 4; the 1:10 000
// search runs Last over the 25 cells of its 5 x 5 split instead (Zm10LastBound).
inline constexpr std::array<LoopBound, 4> ZmLoopBounds = {{
    {1, 35}, // N200
    {1, 4},  // Q100
    {1, 4},  // Q50
    {1, 4},  // Last
}};

inline constexpr std::int32_t Zm10LastBound = 25;

constexpr LoopBound BoundOf(SheetNumberPart part) {
    return ZmLoopBounds[static_cast<int>(part)];
}

} // namespace mapsheets
