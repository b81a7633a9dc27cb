#pragma once
// The outlines of the sheets of the current map series (ZTM in S-JTSK and in ETRS89, TM33
// tiles) for GeoJSON: rings of ETRS89 longitude and latitude, counter-clockwise from the
// south-west corner and closed, each within 0.05 m of the sheet's true edge.
#include "cli/sheet_export.h"
#include "geodesy/official_grids.h"
#include "mapsheets/tm33_tile.h"
#include "mapsheets/ztm_etrs89.h"
#include "mapsheets/ztm_sjtsk.h"

#include <vector>

namespace sjtsk {

// The rectangle's straight S-JTSK edges cut into pieces of at most RingPieceLength, each point
// taken to ETRS89 by the official way back as for the ZM sheets (SheetPointToEtrs89: OnGrid
// false where it lies off the correction grid).
std::vector<LonLat> ZtmSjtskRing(const mapsheets::ZtmSjtskSheet& sheet,
                                 const geodesy::OfficialGrids& grids);

// Longest piece (arc minutes) of a meridian or parallel in ZtmEtrs89Ring.
inline constexpr long double Etrs89RingPieceMinutes = 0.5L;

// The sheet's meridians and parallels. They are straight lines in longitude and latitude,
// which is how RFC 7946 joins the points, so four corners would hold them exactly; cutting
// them every 30" keeps the ring within 0.05 m of the edges also where a viewer projects the
// points (to S-JTSK or TM33) and joins them straight there: a 30" piece of a parallel bows
// some 9 mm from its chord, one of a meridian about a millimetre. OnGrid is true throughout.
std::vector<LonLat> ZtmEtrs89Ring(const mapsheets::ZtmEtrs89Sheet& sheet);

// The tile's straight TM33 edges cut into pieces of RingPieceLength (four per edge) and taken
// to ETRS89 by the inverse projection. OnGrid is true throughout.
std::vector<LonLat> Tm33TileRing(const mapsheets::Tm33Tile& tile);

} // namespace sjtsk
