#pragma once
// A long double as a whole number of units of 10^-decimals, rounded exactly as printf rounds
// (to nearest, an exact half to the even neighbour), for the fixed formats' fast path.
#include <cstdint>
#include <optional>

namespace trmap {

// Up to 19 decimals: 10^19 still fits 64 bits.
inline constexpr int MaxDecimalUnitsDecimals = 19;

struct DecimalUnits {
    bool Negative;       // sign bit of the value: also set for -0 and for tiny negatives
    std::uint64_t Units; // |value| * 10^decimals rounded to nearest, ties to even
};

// Empty for NaN, infinities, non-canonical encodings, decimals outside 0..19, and values
// whose rounded units do not fit 64 bits; the caller then formats another way.
std::optional<DecimalUnits> RoundToDecimalUnits(long double value, int decimals);

} // namespace trmap
