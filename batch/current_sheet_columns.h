#pragma once
// The columns of --ztm: a point's sheets of the current map series and its TM33 coordinates.
#include "geodesy/krovak.h"
#include "geodesy/official/official_route.h"

#include <string>

namespace batch {

// The header's columns, each after ", ": ZTM100, ZTM100_Z, ZTM100_J, ... ZTM5, ZTM5_Z, ZTM5_J
// (ZTM/S-JTSK), ZTM250_ETRS89 ... ZTM5_ETRS89 (ZTM/ETRS89), TM33_E, TM33_N, TM33_TILE.
std::string CurrentSheetHeader();

// Appends, each after a ",": per ZTM/S-JTSK level (1:100 000 to 1:5 000) the code of the sheet
// that holds the S-JTSK point and the point's distance from its west edge (Z) and south edge
// (J) in millimetres on the printed sheet, two decimals, or three empty fields outside the
// layout; per ZTM/ETRS89 level (1:250 000 to 1:5 000) the code of the sheet that holds the
// ETRS89 position, or an empty field outside the layout; TM33 E and N of the position in
// metres with three decimals, and the code of its tile (empty where the code has no room).
// With `csv` every code is quoted, as --csv quotes every text field.
void AppendCurrentSheetColumns(std::string& line, const geodesy::PlanePoint& sjtsk,
                               const geodesy::Etrs89Position& etrs89, bool csv);

// The columns of AppendCurrentSheetColumns for a point without an ETRS89 position (off ČÚZK's
// grids): its ZTM/S-JTSK columns, and the ZTM/ETRS89 and TM33 columns empty.
void AppendSjtskSheetColumnsOnly(std::string& line, const geodesy::PlanePoint& sjtsk, bool csv);

// AppendCurrentSheetColumns from a position `near` known only to within `reach` degrees in
// latitude and longitude (geodesy::SjtskToEtrs89Near): appends the very columns it appends for
// every position within that reach, and true; where some column could come out otherwise
// (`near` within reach of a ZTM/ETRS89 sheet's edge, of a TM33 tile's edge, or TM33 E or N
// within reach of the rounding to millimetres) appends nothing and gives false.
bool AppendCurrentSheetColumnsNear(std::string& line, const geodesy::PlanePoint& sjtsk,
                                   const geodesy::Etrs89Position& near, long double reach,
                                   bool csv);

} // namespace batch
