#pragma once
// Which sheets of one ZM series may hold a point: a grid of square cells over the series, each
// listing the sheets whose widened corner box meets it; and the cells that lie wholly inside
// one sheet, far enough from every edge that each of their points lies on that sheet and on no
// other, which answer without any edge test.
#include "mapsheets/sheet_frame.h"
#include "mapsheets/zm_edges.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace mapsheets {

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

// What the exact test of a ZM sheet reads: its corner box (the quick test first) and its edge
// lines.
struct ZmSheetShape {
    CornerBox Box;
    ZmEdges Edges;
};

// The candidates of the cell that holds a point.
struct ZmCandidates {
    std::span<const std::uint16_t> Sheets; // positions of the sheets, ascending
    // Every point of the cell lies on Sheets[0], the one sheet listed, and on no other sheet.
    bool Sole = false;
};

class ZmCandidateGrid {
public:
    ZmCandidateGrid() = default;
    // `sheets` in position order. A sheet is listed where its box widened by `margin` metres
    // meets a cell; a cell is sole where it lies at least `tolerance` (the edge tolerance) and a
    // millimetre for rounding inside one sheet's edges and as far outside an edge of every
    // other sheet listed. `cell` is the side of a cell in metres.
    ZmCandidateGrid(std::span<const ZmSheetShape> sheets, long double margin, long double tolerance,
                    long double cell);

    // The candidates of the cell that holds the finite point: a superset of the sheets whose
    // widened box holds it, in ascending order. None off the grid.
    ZmCandidates At(const PlanePoint& point) const;

    // The cells one by one, row by row, for checking what the grid says of each: the box a
    // cell covers (metres) and its candidates.
    std::size_t CellCount() const { return Cells.size(); }
    CornerBox CellBox(std::size_t cell) const;
    ZmCandidates CandidatesOf(std::size_t cell) const;

private:
    // The columns of one row of cells that one sheet touches and that it holds; first > last:
    // none. Kept small: they are tens of thousands.
    struct SheetRow {
        std::uint16_t Sheet;
        std::int32_t Row;
        std::int32_t TouchFirst, TouchLast, HeldFirst, HeldLast;
    };

    // Cell index of a coordinate along one axis; may lie outside 0 .. count - 1.
    std::int64_t CellOf(long double coordinate, long double origin) const;
    // The origin and the count of rows and columns: the sheets' widened boxes with a cell to
    // spare on every side.
    void CoverExtentOf(std::span<const ZmSheetShape> sheets, long double margin);
    // The runs each sheet touches and holds, row by row of its widened box.
    std::vector<SheetRow> SheetRowRuns(std::span<const ZmSheetShape> sheets, long double margin,
                                       long double tolerance) const;
    // Each cell's list of the sheets that touch it, and whether it is sole.
    void ListCandidates(const std::vector<SheetRow>& runs);

    // A cell's list is Sheets[First .. First + Count).
    struct Cell {
        std::uint32_t First : 24;
        std::uint32_t Count : 7;
        std::uint32_t Sole : 1;
    };

    long double OriginX = 0.0L;     // metres, the north edge of row 0
    long double OriginY = 0.0L;     // metres, the east edge of column 0
    long double Side = 1.0L;        // metres, a cell's side
    long double InverseSide = 1.0L; // 1 / Side, per metre
    std::int64_t Rows = 0;
    std::int64_t Columns = 0;
    std::vector<Cell> Cells; // row by row
    std::vector<std::uint16_t> Sheets;
};

} // namespace mapsheets
