/*
 * Translates between series and codes through one table, so both directions agree.
 */
#include "cli/series_code.h"

#include <array>

namespace sjtsk {

namespace {

// Must follow the order of the enum, whose values run one ahead of the index.
constexpr std::array<std::string_view, mapsheets::SeriesCount> SeriesCodes = {
    "zm200", "zm100", "zm50", "zm25", "zm10", "smo5"};

} // namespace

std::string_view SeriesCode(mapsheets::MapSeries series) {
    return SeriesCodes[series - 1];
}

std::optional<mapsheets::MapSeries> SeriesOfCode(std::string_view code) {
    for (int s = mapsheets::Zm200; s <= mapsheets::Smo5; ++s) {
        if (SeriesCodes[s - 1] == code) {
            return static_cast<mapsheets::MapSeries>(s);
        }
    }
    // The comparison is exact, so "ZM50" finds nothing.
    return std::nullopt;
}

} // namespace sjtsk
