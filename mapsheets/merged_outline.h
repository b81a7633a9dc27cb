#pragma once
// The area of a merged 1:10 000 sheet: its own frame joined to its partner's.
#include "mapsheets/named_sheet.h"

namespace mapsheets {

// When the two frames share a whole edge (corners within 1 mm), Corners become the outer
// corners of the pair and Outline its six vertices, clockwise with north up from the
// south-west corner, and the result is true. Frames that share no edge (15-42-11 and its
// partner 15-42-15 lie at the two ends of one row) leave `sheet` alone and give false.
bool SetMergedOutline(NamedSheet& sheet, const Frame& own, const Frame& partner);

} // namespace mapsheets
