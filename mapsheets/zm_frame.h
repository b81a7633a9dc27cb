#pragma once
// The frame of a ZM sheet, from the 1:200 000 grid by quartering and a 5 x 5 split.
#include "mapsheets/reclist.h"
#include "mapsheets/sheet_frame.h"
#include "mapsheets/zm_sheet_number.h"

namespace mapsheets {

// Corners and edge midpoints of the sheet `number` of ZM series 1 to 5 (only the parts the
// series needs are read). N200 must be a sheet of the grid; Last of a 1:10 000 sheet 1 to 25.
// The centre is that of the last quartering (zero at 1:200 000).
Frame ComputeZmFrame(const ZmSheetNumber& number, MapSeries series);

} // namespace mapsheets
