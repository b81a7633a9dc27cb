#pragma once
// What the search of a ZM series needs of one sheet, prepared once per process: the edge lines
// of the exact test and everything a hit records except the point's own position.
#include "mapsheets/reclist.h"
#include "mapsheets/sheet_frame.h"
#include "mapsheets/zm_sheet_number.h"

#include <array>
#include <string>

namespace mapsheets {

struct PreparedZmSheet {
    // West, south, north and east edge lines of the sheet's frame, in the order of
    // EdgeSideSigns.
    std::array<Line, 4> Edges;
    // The name as a hit reports it: the designation, or "partner + designation" for a merged
    // 1:10 000 sheet.
    std::string Name;
    std::string MergedInto; // the partner of a merged 1:10 000 sheet, else empty
    // The corners of the frame the point's position is measured on: the sheet's own, or for a
    // merged sheet its partner's. The measurements read no other point of a frame, and the
    // index keeps 9 700 of these, so the midpoints and the centre are left out.
    FramePoint MeasuredSw, MeasuredNw, MeasuredNe, MeasuredSe;

    // That frame, with its midpoints and centre zero.
    Frame MeasuredOn() const { return {MeasuredSw, MeasuredNw, MeasuredNe, MeasuredSe}; }
};

// `frame` is the sheet's own frame as ComputeZmFrame gives it.
PreparedZmSheet PrepareZmSheet(const ZmSheetNumber& number, MapSeries series, const Frame& frame);

} // namespace mapsheets
