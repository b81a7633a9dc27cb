#pragma once
// A sheet of the sheet index by its name or code, of any series: a ZM or SMO-5 sheet, a ZTM
// sheet in S-JTSK or in ETRS89, a TM33 tile; and its four corners in every system. sjtsk --sheet
// writes them, the window shows them.
#include "geodesy/krovak.h"
#include "geodesy/official/official_grids.h"
#include "geodesy/official/official_route.h"
#include "geodesy/official/tm33.h"
#include "mapsheets/sheet_by_name.h"
#include "mapsheets/tm33_tile.h"
#include "mapsheets/ztm_etrs89.h"
#include "mapsheets/ztm_sjtsk.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace mapsheets {

using IndexSheet = std::variant<NamedSheet, ZtmSjtskSheet, ZtmEtrs89Sheet, Tm33Tile>;

// The sheet `name` designates: a ZM or SMO-5 sheet as FindSheetByName reads its name, else a
// code of the current series ("0510-D-11", "NM-34-07-1-D-15", "760_5516"), letters in any
// case, blanks and tabs at either end ignored. Nothing for any other text.
std::optional<IndexSheet> FindIndexSheet(std::string_view name);

// The name a ZM or SMO-5 sheet is listed by (UTF-8), or the code of a current one.
std::string IndexSheetName(const NamedSheet& sheet);
std::string IndexSheetName(const ZtmSjtskSheet& sheet);
std::string IndexSheetName(const ZtmEtrs89Sheet& sheet);
std::string IndexSheetName(const Tm33Tile& tile);
std::string IndexSheetName(const IndexSheet& sheet);

// The corners SW, NW, NE, SE in the sheet's own system, exact: S-JTSK for the ZM, SMO-5 and
// ZTM/S-JTSK sheets, ETRS89 for the ZTM/ETRS89 sheets, TM33 for the tiles.
std::array<geodesy::PlanePoint, 4> OwnCorners(const NamedSheet& sheet);
std::array<geodesy::PlanePoint, 4> OwnCorners(const ZtmSjtskSheet& sheet);
std::array<geodesy::Etrs89Position, 4> OwnCorners(const ZtmEtrs89Sheet& sheet);
std::array<geodesy::Tm33Point, 4> OwnCorners(const Tm33Tile& tile);

inline constexpr std::array<std::string_view, 4> CornerLabels = {"SW", "NW", "NE", "SE"};

// A corner in every system, from the sheet's own: the others at Bpv 0 m by the official route
// (SheetPointToEtrs89, SheetPointToSjtsk), TM33 from ETRS89.
struct SheetCorner {
    geodesy::PlanePoint Sjtsk;
    geodesy::Etrs89Position Etrs89;
    bool OnGrid; // false: converted without the correction grid, off it
    geodesy::Tm33Point Tm33;
};

// SW, NW, NE, SE.
std::array<SheetCorner, 4> IndexSheetCorners(const IndexSheet& sheet,
                                             const geodesy::OfficialGrids& grids);

} // namespace mapsheets
