#pragma once
// The sheet the picture beside the lists shows, in S-JTSK: its outline, the frame the point's
// position is measured on, the point with its Z and J as the lists give them, and the sheets of
// the same series around it, all from the sheet index.
#include "geodesy/krovak.h"
#include "mapsheets/reclist.h"
#include "mapsheets/sheet_frame.h"
#include "mapsheets/sheet_neighbours.h"
#include "mapsheets/ztm_level.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace trmap::form {

// A series the picture can show: a ZM series or SMO-5 of the sheet search, or a level of the
// ZTM in S-JTSK.
using PictureSeries = std::variant<mapsheets::MapSeries, mapsheets::ZtmLevel>;

struct SheetPicture {
    std::string Series; // "ZM 1:10 000", "SMO-5 1:5 000", "ZTM 5 1:5 000"
    std::string Name;   // as the index names it: a merged sheet "11-11-23 + 11-11-22"
    // Clockwise with north up from the south-west corner: four corners, or six vertices of a
    // merged sheet whose two frames share an edge.
    std::vector<geodesy::PlanePoint> Outline;
    mapsheets::Frame Corners;  // the outline's outer corners
    mapsheets::Frame Measured; // the frame Z and J are measured on: the partner's of a merged one
    geodesy::PlanePoint Point;
    long double Z; // mm from the west edge of Measured, positive east
    long double J; // mm from its south edge, positive north
    std::vector<mapsheets::Neighbour> Neighbours;
};

// The first sheet of `series` that holds the point as the lists show it (`results` are the
// point's sheets of the search); nothing where the series has none.
std::optional<SheetPicture> PointSheetPicture(const PictureSeries& series,
                                              const mapsheets::SheetResults& results,
                                              const geodesy::PlanePoint& point);

// "ZM 1:10 000", "SMO-5 1:5 000", "ZTM 5 1:5 000".
std::string SeriesCaption(const PictureSeries& series);

} // namespace trmap::form
