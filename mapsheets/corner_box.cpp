/*
 * Takes the extremes over all four corners, since either end of a tilted edge can lie outermost.
 */
#include "mapsheets/corner_box.h"

#include <algorithm>

namespace mapsheets {

CornerBox CornerBoxOf(const Frame& frame) {
    const auto [minX, maxX] = std::minmax({frame.Sw.X, frame.Nw.X, frame.Ne.X, frame.Se.X});
    const auto [minY, maxY] = std::minmax({frame.Sw.Y, frame.Nw.Y, frame.Ne.Y, frame.Se.Y});
    return {minX, maxX, minY, maxY};
}

} // namespace mapsheets
