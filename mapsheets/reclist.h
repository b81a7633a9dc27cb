#pragma once
// The six map series with their scales, and the record of the sheets of one series that hold
// a point: its four slots and the overflow that a fifth sheet raises.
#include "support/program_error.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace mapsheets {

// Series codes, searched and reported in this order.
enum MapSeries : std::int32_t {
    Zm200 = 1, // ZM 1:200 000
    Zm100 = 2, // ZM 1:100 000
    Zm50 = 3,  // ZM 1:50 000
    Zm25 = 4,  // ZM 1:25 000
    Zm10 = 5,  // ZM 1:10 000
    Smo5 = 6,  // SMO-5, 1:5 000
};
inline constexpr int SeriesCount = 6;

// Denominator of each series' scale; the entry of series s sits at index s - 1.
// Terrain metres / denominator * 1000 give millimetres on the printed sheet.
// Source: the scales the series are named by.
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

// Sheets found for one series. Slot k (1 to 4) of every array sits at index k - 1; only
// slots 1 to Count carry meaning. Positions are millimetres on the printed sheet.
struct reclist {
    std::int32_t Count = 0;
    std::array<std::string, 4> Names{};      // designation; a merged sheet as "partner + sheet"
    std::array<std::string, 4> MergedInto{}; // ZM 1:10 000 only: the partner sheet, else empty
    std::array<long double, 4> AlongSouth{}; // along the south edge from the south-west corner
    std::array<long double, 4> AboveSouth{}; // across the south edge, positive north
    std::array<long double, 4> FromWest{};   // from the west edge line, positive east
    std::array<long double, 4> FromSouth{};  // from the south edge line, positive north
};

// A search that would record a fifth sheet in one series fails the lookup with this.
struct SheetOverflow : support::ProgramError {
    using support::ProgramError::ProgramError;
};

// Raises found.Count by one and returns the array index of the new slot (Count - 1).
// A record that already holds four sheets is left unchanged and SheetOverflow is thrown.
std::size_t ClaimNextSlot(reclist& found);

// One reclist per series; the entry of series s sits at index s - 1.
using SheetResults = std::array<reclist, SeriesCount>;

inline reclist& ResultOf(SheetResults& results, MapSeries s) {
    return results[s - 1];
}
inline const reclist& ResultOf(const SheetResults& results, MapSeries s) {
    return results[s - 1];
}

// Sheets found over all six series; 0 means the point lies on no map sheet.
inline int TotalSheetCount(const SheetResults& results) {
    int total = 0;
    for (const reclist& r : results) {
        total += r.Count;
    }
    return total;
}

} // namespace mapsheets
