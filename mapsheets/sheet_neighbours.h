#pragma once
// The sheets of the same series around a sheet, as the sheet index finds them: what lies one
// sheet beyond each edge and each corner of it.
#include "mapsheets/sheet_by_name.h"
#include "mapsheets/sheet_frame.h"
#include "mapsheets/sheet_locator.h"
#include "mapsheets/ztm_sjtsk.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mapsheets {

// A sheet next to another, and where it lies: East and North are the centre of the place it
// was met, in widths and heights of the sheet from the sheet's south-west corner (0 to 1 across
// the sheet itself), so that -0.5 is half a sheet beyond the west edge and 1.5 half a sheet
// beyond the east (or north) edge. A sheet met at two places (a merged sheet beside the sheet)
// lies at their mean.
struct Neighbour {
    std::string Name;
    long double East;
    long double North;
    friend bool operator==(const Neighbour&, const Neighbour&) = default;
};

// The name of the sheet that holds `point`; nothing where the series has none.
using SheetNameAt = std::function<std::optional<std::string>(const PlanePoint& point)>;

// The sheets found by `sheetAt` at the middle of each place of the ring around a sheet of
// `columns` x `rows` places (a merged sheet of two 1:10 000 sheets has 2 x 1 or 1 x 2) whose
// outer corners are `corners`: the eight places of a single sheet, from the north-west one
// clockwise (NW, N, NE, E, SE, S, SW, W), ten of a merged one. Each sheet once, in the order
// first met, never `ownName`; none where `sheetAt` finds nothing (where the series ends).
// The middle of a place is the bilinear continuation of the corners' quadrilateral, well
// inside the sheet next to it: the sheets of a series are near-parallelograms of one size.
std::vector<Neighbour> NeighboursAround(const Frame& corners, int columns, int rows,
                                        std::string_view ownName, const SheetNameAt& sheetAt);

// Around a ZM or SMO-5 sheet as FindSheetByName gives it, by the sheet search of its series
// (the process's locator); each neighbour named as the index names it (IndexSheetName), so that
// a merged sheet is one neighbour.
std::vector<Neighbour> NeighbourSheets(const NamedSheet& sheet);

// Around a ZTM sheet of the S-JTSK layout, at its level; none beyond the layout's edges.
std::vector<Neighbour> ZtmSjtskNeighbours(const ZtmSjtskSheet& sheet);

// The rectangle's corners as a frame (midpoints set, centre 0).
Frame FrameOf(const SjtskRectangle& rectangle);

} // namespace mapsheets
