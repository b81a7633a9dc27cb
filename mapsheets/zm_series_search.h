#pragma once
// The search of one ZM series, and its index: the corner box of every ZM sheet of the five
// series and what a hit needs of the sheet, prepared once, and per series a grid of the sheets
// near each place, so that only the sheets whose box lies near a point reach the exact test.
#include "mapsheets/reclist.h"
#include "mapsheets/sheet_frame.h"
#include "mapsheets/zm_sheet.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace mapsheets {

// A point closer than tolerance = scale denominator * this (metres) to a ZM edge passes it on
// either side: 0.05 mm on the map, e.g. 0.5 m at 1:10 000.
inline constexpr long double ZmEdgeTolerancePerScale = 5e-05L;

// How far (metres) outside a sheet's corner box a point of ZM series `series` may lie and
// still pass the exact test of that sheet or of any sheet below it: twice the edge tolerance
// and 1 mm for rounding (see zm_series_search.cpp).
long double ZmBoxMargin(MapSeries series);

// The axis-parallel box of a sheet's four corners, and whether a point lies in it widened.
struct CornerBox {
    long double MinX, MaxX; // metres, southward
    long double MinY, MaxY; // metres, westward
};

// The smallest box holding Sw, Nw, Ne and Se (the midpoints and the centre are not read).
CornerBox CornerBoxOf(const Frame& frame);

// Whether the point lies in `box` widened by `margin` metres on every side, edges included.
// False when X or Y is NaN.
inline bool HoldsWidened(const CornerBox& box, long double margin, const PlanePoint& point) {
    return point.X >= box.MinX - margin && point.X <= box.MaxX + margin &&
           point.Y >= box.MinY - margin && point.Y <= box.MaxY + margin;
}

// On which side of each edge line of a ZM sheet its inner points lie: the sign of the signed
// distance (SignedDistance) of a point inside the sheet from its west, south, north and east
// edge lines, in that order, with the lines built by LineThrough from the corners Sw-Nw, Sw-Se,
// Nw-Ne and Ne-Se.
inline constexpr std::array<std::int32_t, 4> EdgeSideSigns = {+1, +1, -1, -1};

// What the search of a ZM series needs of one sheet, prepared once per process: the edge lines
// of the exact test and everything a hit records except the point's own position.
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
    PlanePoint MeasuredSw, MeasuredNw, MeasuredNe, MeasuredSe;

    // That frame, with its midpoints and centre zero.
    Frame MeasuredOn() const { return {MeasuredSw, MeasuredNw, MeasuredNe, MeasuredSe}; }
};

// `frame` is the sheet's own frame as ComputeZmFrame gives it.
PreparedZmSheet PrepareZmSheet(const ZmSheetNumber& number, MapSeries series, const Frame& frame);

// Which sheets of one ZM series may hold a point: a grid of square cells laid over the series'
// widened corner boxes. Each cell lists, in ascending sheet position, every sheet whose
// widened box meets the cell or one of its eight neighbours.
class ZmCandidateGrid {
public:
    ZmCandidateGrid() = default;
    // `boxes` in sheet position order; `margin` and `cell` in metres.
    ZmCandidateGrid(const std::vector<CornerBox>& boxes, long double margin, long double cell);

    // The positions of the sheets whose box widened by the margin may hold the finite point: a
    // superset of those that do, in ascending order. Empty off the grid.
    std::span<const std::uint16_t> CandidatesAt(const PlanePoint& point) const;

private:
    // Cell index of a coordinate along one axis; may lie outside 0 .. count - 1.
    std::int64_t CellOf(long double coordinate, long double origin) const;

    long double OriginX = 0.0L;     // metres, the north edge of row 0
    long double OriginY = 0.0L;     // metres, the east edge of column 0
    long double Cell = 1.0L;        // metres
    long double InverseCell = 1.0L; // 1 / Cell, per metre
    std::int64_t Rows = 0;
    std::int64_t Columns = 0;
    std::vector<std::uint32_t> Offsets; // cell c lists Sheets[Offsets[c] .. Offsets[c + 1])
    std::vector<std::uint16_t> Sheets;
};

// The index: 9 700 sheets (20 + 80 + 320 + 1 280 + 8 000), each with the corner box of the frame
// ComputeZmFrame gives and what a search needs of it (PreparedZmSheet), and per series a grid
// of the sheets near each place.
class ZmSheetBoxes {
public:
    ZmSheetBoxes();

    // The box of sheet `number` of ZM series 1 to 5; the number must be one ZmSheetsOf(series)
    // lists.
    const CornerBox& Of(MapSeries series, const ZmSheetNumber& number) const;

    // Sheets of ZM series 1 to 5 by their position in ZmSheetsOf(series).
    const CornerBox& BoxAt(MapSeries series, std::size_t position) const {
        return BySeries[series - 1][position];
    }
    const PreparedZmSheet& SheetAt(MapSeries series, std::size_t position) const {
        return Prepared[series - 1][position];
    }

    // Positions of the sheets whose box widened by ZmBoxMargin(series) may hold the finite
    // point, ascending.
    std::span<const std::uint16_t> CandidatesAt(MapSeries series, const PlanePoint& point) const {
        return Grids[series - 1].CandidatesAt(point);
    }

private:
    // Series s at index s - 1.
    std::array<std::vector<PreparedZmSheet>, Zm10> Prepared;
    std::array<std::vector<CornerBox>, Zm10> BySeries;
    std::array<ZmCandidateGrid, Zm10> Grids;
};

// Writes to `found` the sheets of ZM series CurrentSeries (1 to 5) that hold the point,
// in ascending N200, Q100, Q50, Last, each with its position; a merged 1:10 000 sheet is
// measured on its partner's frame and named "partner + sheet", with the partner in MergedInto.
// A point whose coordinates are not finite lies on no sheet. Throws SheetOverflow at a fifth
// sheet.
void SearchZmSeries(const ZmSheetBoxes& boxes, MapSeries CurrentSeries, const PlanePoint& point,
                    reclist& found);

} // namespace mapsheets
