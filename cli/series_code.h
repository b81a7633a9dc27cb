#pragma once
// The names of the map series on the command line and in GeoJSON properties.
#include "mapsheets/reclist.h"

#include <optional>
#include <string_view>

namespace sjtsk {

// "zm200", "zm100", "zm50", "zm25", "zm10", "smo5".
std::string_view SeriesCode(mapsheets::MapSeries series);
std::optional<mapsheets::MapSeries> SeriesOfCode(std::string_view code);

} // namespace sjtsk
