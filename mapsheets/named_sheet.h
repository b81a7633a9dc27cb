#pragma once
// A map sheet as the lists name it, with the outline the sheet search tests.
#include "mapsheets/reclist.h"
#include "mapsheets/sheet_frame.h"

#include <string>
#include <vector>

namespace mapsheets {

// Name as the search lists it ("12-24-17", "PRAHA 3-7" in UTF-8, a merged 1:10 000 sheet as
// "11-11-23 + 11-11-22"). Corners Sw, Nw, Ne, Se of the sheet (midpoints set, centre 0).
// Outline: the vertices of the area the sheet covers, clockwise with north up from Sw: the
// four corners, or for a merged sheet whose frame shares an edge with its partner's the six
// vertices of the two joined; Corners then holds the four outer corners of the pair.
struct NamedSheet {
    MapSeries Series;
    std::string Name;
    Frame Corners;
    std::vector<FramePoint> Outline;
};

} // namespace mapsheets
