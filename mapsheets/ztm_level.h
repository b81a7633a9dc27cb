#pragma once
// The levels of the Základní topografická mapa (ZTM), the state map series that replaced the ZM
// series, by their scales. The S-JTSK layout has ZTM 100 to ZTM 5, the ETRS89 layout all six.
#include <array>
#include <cstddef>
#include <cstdint>

namespace mapsheets {

enum class ZtmLevel : std::int32_t { Ztm250, Ztm100, Ztm50, Ztm25, Ztm10, Ztm5 };

inline constexpr std::array<ZtmLevel, 6> ZtmLevels = {ZtmLevel::Ztm250, ZtmLevel::Ztm100,
                                                      ZtmLevel::Ztm50,  ZtmLevel::Ztm25,
                                                      ZtmLevel::Ztm10,  ZtmLevel::Ztm5};

// Denominator of the level's scale: terrain metres / denominator * 1000 give millimetres on
// the printed sheet.
inline constexpr long double ZtmScale(ZtmLevel level) {
    constexpr std::array<long double, 6> denominators = {250000.0L, 100000.0L, 50000.0L,
                                                         25000.0L,  10000.0L,  5000.0L};
    return denominators[static_cast<std::size_t>(level)];
}

} // namespace mapsheets
