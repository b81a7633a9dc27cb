#pragma once
// Scale denominators of the six map series.
#include "mapsheets/reclist.h"

#include <array>

namespace mapsheets {

// Denominator of each series' scale; the entry of series s sits at index s - 1.
// Terrain metres / denominator * 1000 give millimetres on the printed sheet.
inline constexpr std::array<long double, SeriesCount> SeriesScale = {
    200000.0L, // ZM 1:200 000
    100000.0L, // ZM 1:100 000
    50000.0L,  // ZM 1:50 000
    25000.0L,  // ZM 1:25 000
    10000.0L,  // ZM 1:10 000
    5000.0L,   // SMO-5
};

inline constexpr long double ScaleOf(MapSeries s) {
    return SeriesScale[s - 1];
}

} // namespace mapsheets
