#pragma once
// The sheet lists with "ZTM" chosen: the point's sheets of the current state map series, the
// ZTM in S-JTSK with the point's position on each, the ZTM in ETRS89 and the TM33 tile.
#include "geodesy/krovak.h"
#include "geodesy/official/official_route.h"
#include "mapsheets/ztm_level.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trmap::form {

// Column header above the two lists with "ZTM" chosen (56 characters, as the ZM one).
inline constexpr std::string_view ZtmListHeader =
    "  Označení listu ZTM                   Z[mm]       J[mm]";

// The prefix of the TM33 tile's line.
inline constexpr std::string_view Tm33LinePrefix = "TM33 ";

struct CurrentSheetLines {
    std::vector<std::string> Designations;   // ListBox10
    std::vector<std::string> Positions;      // ListBox11: one per ZTM/S-JTSK sheet
    std::vector<mapsheets::ZtmLevel> Levels; // the level of each ZTM/S-JTSK line
};

// "[100] 0405" ... "[5] 0405-A-25-3" with "%10.2f%13.2f" of Z and J per ZTM/S-JTSK level
// (nothing outside its layout); then, when the ETRS89 position is known, the ZTM/ETRS89 codes
// 1:250 000 to 1:5 000 ("NM-33-08" ... "NM-33-08-2-A-05-2", nothing outside the layout) and
// "TM33 498_5538", without positions.
CurrentSheetLines CurrentSheetListLines(const geodesy::PlanePoint& sjtsk,
                                        const std::optional<geodesy::Etrs89Position>& etrs89,
                                        std::string_view decimalSeparator);

} // namespace trmap::form
