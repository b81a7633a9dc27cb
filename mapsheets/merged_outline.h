#pragma once
// The area of a merged 1:10 000 sheet: its own frame joined to its partner's.
#include "mapsheets/named_sheet.h"

namespace mapsheets {

// The two frames must share a whole edge (corners within 1 mm): every pair of
// MergedSheetPairs does. Corners become the outer corners of the pair and Outline its six
// vertices, clockwise with north up from the south-west corner. Throws std::logic_error for
// frames that share no edge.
void SetMergedOutline(NamedSheet& sheet, const Frame& own, const Frame& partner);

} // namespace mapsheets
