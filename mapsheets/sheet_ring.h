#pragma once
// The outlines of sheets for GeoJSON: rings of ETRS89 longitude and latitude, counter-clockwise
// from the south-west corner and closed, each within 0.05 m of the sheet's true edge: a
// straight line in S-JTSK for the ZM, SMO-5 and ZTM/S-JTSK sheets, a meridian or parallel for
// the ZTM/ETRS89 sheets, a straight line in TM33 for the tiles.
#include "geodesy/krovak.h"
#include "geodesy/official/official_grids.h"
#include "mapsheets/sheet_points.h"
#include "mapsheets/tm33_tile.h"
#include "mapsheets/ztm_etrs89.h"
#include "mapsheets/ztm_sjtsk.h"

#include <vector>

namespace mapsheets {

// Longest piece (metres in S-JTSK) into which DensifiedRing cuts an edge. The straight
// lon/lat chord of a piece strays from the straight S-JTSK edge by the piece's length squared
// times some 2.5e-8 /m: 0.1 m for 2 km pieces, 0.015 m for these on the 1:200 000 sheets
// (SheetGeoJson test), inside the 0.05 m the GeoJSON promises.
inline constexpr long double RingPieceLength = 500.0L;

// The S-JTSK outline of a sheet (clockwise with north up from its south-west corner, as
// NamedSheet holds it) as a closed ring the other way round, counter-clockwise from the
// south-west corner: Sw, then along the south edge, ..., back to Sw. Each edge is cut into
// ceil(length / RingPieceLength) equal pieces, and each point is taken to ETRS89 by
// SheetPointToEtrs89 (OnGrid false where it lies off the correction grid).
std::vector<LonLat> OutlineRing(const std::vector<geodesy::PlanePoint>& outline,
                                const geodesy::OfficialGrids& grids);

// The ZTM/S-JTSK sheet's rectangle as an OutlineRing.
std::vector<LonLat> ZtmSjtskRing(const ZtmSjtskSheet& sheet, const geodesy::OfficialGrids& grids);

// Longest piece (arc minutes) of a meridian or parallel in ZtmEtrs89Ring.
inline constexpr long double Etrs89RingPieceMinutes = 0.5L;

// The sheet's meridians and parallels. They are straight lines in longitude and latitude,
// which is how RFC 7946 joins the points, so four corners would hold them exactly; cutting
// them every 30" keeps the ring within 0.05 m of the edges also where a viewer projects the
// points (to S-JTSK or TM33) and joins them straight there: a 30" piece of a parallel bows
// some 9 mm from its chord, one of a meridian about a millimetre. OnGrid is true throughout.
std::vector<LonLat> ZtmEtrs89Ring(const ZtmEtrs89Sheet& sheet);

// The tile's straight TM33 edges cut into pieces of RingPieceLength (four per edge) and taken
// to ETRS89 by the inverse projection. OnGrid is true throughout.
std::vector<LonLat> Tm33TileRing(const Tm33Tile& tile);

} // namespace mapsheets
