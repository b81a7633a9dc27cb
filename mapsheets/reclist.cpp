/*
 * Hands out a record's slots in order and throws once Names is full.
 */
#include "mapsheets/reclist.h"

namespace mapsheets {

std::size_t ClaimNextSlot(reclist& found) {
    const std::size_t capacity = found.Names.size();
    // The sign is tested first, because the cast would turn a negative Count into a huge number.
    if (found.Count < 0 || static_cast<std::size_t>(found.Count) >= capacity) {
        throw SheetOverflow("more than " + std::to_string(capacity) +
                            " sheets of one map series hold the point; the sheet record has "
                            "room for " +
                            std::to_string(capacity));
    }
    ++found.Count;
    return static_cast<std::size_t>(found.Count - 1);
}

} // namespace mapsheets
