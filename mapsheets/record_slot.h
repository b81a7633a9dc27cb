#pragma once
// Taking the next free slot of a reclist.
#include "mapsheets/reclist.h"

#include <cstddef>

namespace mapsheets {

// Raises found.Count by one and returns the array index of the new slot (Count - 1).
// A record that already holds four sheets is left unchanged and SheetOverflow is thrown.
std::size_t ClaimNextSlot(reclist& found);

} // namespace mapsheets
