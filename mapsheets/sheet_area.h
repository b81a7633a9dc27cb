#pragma once
// An area given as polygons in ETRS89 or S-JTSK, and the share it has with each sheet of the
// sheet index. Each sheet is measured in its own system, where its frame is straight and
// convex: the ZM, SMO-5 and ZTM/S-JTSK sheets in S-JTSK, the ZTM/ETRS89 sheets in longitude
// and latitude, the TM33 tiles in TM33. The area's edges are straight in its own system; taken
// to another, each is cut into pieces of at most RingPieceLength first, so that it stays
// within some 6 mm of its true course there, as the index's own outlines do.
#include "geodesy/official/official_grids.h"
#include "mapsheets/area_faults.h"
#include "mapsheets/area_in_system.h"
#include "mapsheets/lon_lat_box.h"
#include "mapsheets/sheet_by_name.h"
#include "mapsheets/tm33_tile.h"
#include "mapsheets/ztm_etrs89.h"
#include "mapsheets/ztm_sjtsk.h"

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace mapsheets {

enum class AreaSystem {
    Etrs89, // U longitude, V latitude, degrees
    Sjtsk   // U = Y, V = X, positive metres
};

struct GivenArea {
    AreaSystem System;
    std::vector<AreaPolygon> Polygons; // checked by FindAreaFault
};

// Fractions from 0 to 1.
struct SheetShares {
    long double OfSheet; // of the sheet's area, inside the area
    long double OfArea;  // of the area, inside the sheet
};

class SheetArea {
public:
    // The area, or a fault naming (by `labels`, one for each polygon) a vertex that lies
    // outside `reach`, or for S-JTSK input outside the plane of the map series.
    static std::variant<SheetArea, AreaFault> Make(GivenArea area,
                                                   std::span<const std::string> labels,
                                                   const LonLatBox& reach,
                                                   const geodesy::OfficialGrids& grids);

    // The shares with the sheet; nothing when the two share no interior (AreaOverlap).
    std::optional<SheetShares> SharesOf(const NamedSheet& sheet);
    std::optional<SheetShares> SharesOf(const ZtmSjtskSheet& sheet);
    std::optional<SheetShares> SharesOf(const ZtmEtrs89Sheet& sheet);
    std::optional<SheetShares> SharesOf(const Tm33Tile& tile);

    // The longitude and latitude the area spans, widened a little: every ZTM/ETRS89 sheet and
    // TM33 tile that shares interior with the area reaches into it.
    LonLatBox Extent();

private:
    SheetArea(GivenArea area, const geodesy::OfficialGrids& grids);
    AreaInSystem& Sjtsk();
    AreaInSystem& Etrs89();
    AreaInSystem& Tm33();
    const std::vector<AreaPolygon>& Etrs89Polygons();
    std::optional<SheetShares> SharesIn(AreaInSystem& system, std::span<const Ring> pieces);

    GivenArea given_;
    std::vector<AreaPolygon> densified_; // the given polygons, edges cut for another system
    const geodesy::OfficialGrids* grids_;
    std::optional<std::vector<AreaPolygon>> etrs89Polygons_;
    std::optional<AreaInSystem> sjtsk_, etrs89_, tm33_;
};

// The sheet's frame as convex pieces counter-clockwise in S-JTSK (U = Y, V = X): its
// quadrilateral, or a merged sheet's six-vertex outline as two quadrilaterals.
std::vector<Ring> SjtskPieces(const std::vector<geodesy::PlanePoint>& outline);

} // namespace mapsheets
