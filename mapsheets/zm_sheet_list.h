#pragma once
// Every sheet of a ZM series, in the order the search visits them.
#include "mapsheets/reclist.h"
#include "mapsheets/zm_sheet_number.h"

#include <vector>

namespace mapsheets {

// The sheets of ZM series 1 to 5 in ascending N200, Q100, Q50, Last (parts the series does not
// use stay 0): 20, 80, 320, 1 280 and 8 000 sheets.
std::vector<ZmSheetNumber> ZmSheetsOf(MapSeries series);

} // namespace mapsheets
