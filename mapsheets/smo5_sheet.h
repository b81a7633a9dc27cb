#pragma once
// One sheet of the SMO-5 series: its frame and its name.
#include "mapsheets/sheet_frame.h"

#include <cstdint>
#include <string>

namespace mapsheets {

// Column 0 to 9 counts from the east edge of the block (Y grows westward), row 0 to 9 from its
// north edge (X grows southward).
struct Smo5Sheet {
    std::int32_t Block;  // 1 to 203
    std::int32_t Column; // 0 to 9
    std::int32_t Row;    // 0 to 9
};

// The axis-parallel 2 500 m x 2 000 m frame of the sheet, all nine points set.
Frame Smo5SheetFrame(const Smo5Sheet& sheet);

// The frame's south-west corner alone (Smo5SheetFrame(sheet).Sw), which the search tests a
// point against.
PlanePoint Smo5SouthWest(const Smo5Sheet& sheet);

// EdgeDistancesMm(Smo5SheetFrame(sheet), Smo5, point), bit for bit, for a point with positive
// X and Y (every point that lies on a sheet): the frame's west edge is the line y = Yw and its
// south edge the line x = Xs, both of norm 1, so that the distances are Yw - Y and Xs - X.
EdgeDistances Smo5EdgeDistancesMm(const Smo5Sheet& sheet, const PlanePoint& point);

// Town name, a blank, the column digit, "-", the row digit: "PRAHA 3-7".
std::string Smo5SheetName(const Smo5Sheet& sheet);

// The same written over `name`, whose memory it keeps.
void WriteSmo5SheetName(const Smo5Sheet& sheet, std::string& name);

} // namespace mapsheets
