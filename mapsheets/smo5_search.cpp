#include "mapsheets/smo5_search.h"

#include "mapsheets/smo5_block_table.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <tuple>

namespace mapsheets {

namespace {

constexpr int SheetsPerSide = 10;            // columns and rows of a block
constexpr long double BlockWidthKm = 25.0L;  // Y
constexpr long double BlockHeightKm = 20.0L; // X

// Lattice column and row of a block (in blocks, not sheets).
struct BlockCell {
    int Column;
    int Row;
};

constexpr BlockCell CellOf(const Smo5Origin& origin) {
    return {static_cast<int>(origin.Y0 / BlockWidthKm),
            static_cast<int>(origin.X0 / BlockHeightKm)};
}

constexpr bool OnTheLattice(const Smo5Origin& origin) {
    const BlockCell cell = CellOf(origin);
    return cell.Column * BlockWidthKm == origin.Y0 && cell.Row * BlockHeightKm == origin.X0;
}

struct BlockRange {
    int FirstColumn, LastColumn, FirstRow, LastRow;
};

constexpr BlockRange RangeOfBlocks() {
    BlockRange range{CellOf(Smo5BlockTable[0]).Column, CellOf(Smo5BlockTable[0]).Column,
                     CellOf(Smo5BlockTable[0]).Row, CellOf(Smo5BlockTable[0]).Row};
    for (const Smo5Origin& origin : Smo5BlockTable) {
        const BlockCell cell = CellOf(origin);
        range.FirstColumn = cell.Column < range.FirstColumn ? cell.Column : range.FirstColumn;
        range.LastColumn = cell.Column > range.LastColumn ? cell.Column : range.LastColumn;
        range.FirstRow = cell.Row < range.FirstRow ? cell.Row : range.FirstRow;
        range.LastRow = cell.Row > range.LastRow ? cell.Row : range.LastRow;
    }
    return range;
}

constexpr BlockRange Blocks = RangeOfBlocks();
constexpr int BlockColumns = Blocks.LastColumn - Blocks.FirstColumn + 1;
constexpr int BlockRows = Blocks.LastRow - Blocks.FirstRow + 1;

// Block number (1 to 203) at each block cell, 0 where no block lies; -1 marks a cell that two
// blocks claim, which the static_assert below rejects.
using BlockGrid = std::array<std::array<int, BlockRows>, BlockColumns>;

constexpr BlockGrid BuildBlockGrid() {
    BlockGrid grid{};
    for (int block = 1; block <= Smo5BlockCount; ++block) {
        const BlockCell cell = CellOf(Smo5BlockOrigin(block));
        int& slot = grid[cell.Column - Blocks.FirstColumn][cell.Row - Blocks.FirstRow];
        slot = slot == 0 ? block : -1;
    }
    return grid;
}

constexpr BlockGrid BlockAtCell = BuildBlockGrid();

constexpr bool EveryOriginOnTheLattice() {
    for (const Smo5Origin& origin : Smo5BlockTable) {
        if (!OnTheLattice(origin)) {
            return false;
        }
    }
    return true;
}

constexpr bool NoTwoBlocksInOneCell() {
    for (const auto& column : BlockAtCell) {
        for (int block : column) {
            if (block < 0) {
                return false;
            }
        }
    }
    return true;
}

static_assert(EveryOriginOnTheLattice(), "an SMO-5 block origin is off the 25 km x 20 km lattice");
static_assert(NoTwoBlocksInOneCell(), "two SMO-5 blocks share an origin");

// SMO-5 sheets accept a point up to (not including) 0.25 m outside any of their edges.
constexpr long double Smo5LowMargin = -0.25L;     // metres
constexpr long double Smo5HighMarginX = 2000.25L; // metres: sheet height 2 000 m + 0.25 m
constexpr long double Smo5HighMarginY = 2500.25L; // metres: sheet width 2 500 m + 0.25 m

bool ComesFirst(const Smo5Sheet& a, const Smo5Sheet& b) {
    return std::tie(a.Block, a.Column, a.Row) < std::tie(b.Block, b.Column, b.Row);
}

// Puts `sheet` into hits[0 .. count] so that they stay in the order of ComesFirst; returns the
// new count. A few hits at most, so each goes to its place as it is found.
std::size_t InsertInOrder(std::array<Smo5Sheet, 9>& hits, std::size_t count,
                          const Smo5Sheet& sheet) {
    std::size_t k = count;
    for (; k > 0 && ComesFirst(sheet, hits[k - 1]); --k) {
        hits[k] = hits[k - 1];
    }
    hits[k] = sheet;
    return count + 1;
}

// Sheets hold a point only up to 0.25 m past their edges, so the point's own lattice cell and
// its eight neighbours hold every sheet that can hold it, even when the division rounds the
// point into the next cell. Returns how many of them pass the exact test, written to `hits` in
// block, column, row order.
std::size_t TestNeighbourCells(const PlanePoint& point, std::array<Smo5Sheet, 9>& hits) {
    std::size_t count = 0;
    const Smo5LatticeExtent extent = Smo5Extent();
    const long double column = floorl(point.Y / Smo5LatticeWidthY);
    const long double row = floorl(point.X / Smo5LatticeHeightX);
    // Also false for NaN; keeps the conversions below in range.
    if (!(column >= extent.FirstColumn - 1 && column <= extent.LastColumn + 1 &&
          row >= extent.FirstRow - 1 && row <= extent.LastRow + 1)) {
        return count;
    }
    const auto column0 = static_cast<std::int32_t>(column);
    const auto row0 = static_cast<std::int32_t>(row);
    for (std::int32_t Smo5Column = column0 - 1; Smo5Column <= column0 + 1; ++Smo5Column) {
        for (std::int32_t Smo5Row = row0 - 1; Smo5Row <= row0 + 1; ++Smo5Row) {
            const std::optional<Smo5Sheet> sheet = Smo5SheetAtCell(Smo5Column, Smo5Row);
            if (!sheet) {
                continue;
            }
            const PlanePoint sw = Smo5SouthWest(*sheet);
            const long double dX = sw.X - point.X; // north of the south edge
            const long double dY = sw.Y - point.Y; // east of the west edge
            if (dX > Smo5LowMargin && dX < Smo5HighMarginX && dY > Smo5LowMargin &&
                dY < Smo5HighMarginY) {
                count = InsertInOrder(hits, count, *sheet);
            }
        }
    }
    return count;
}

void RecordSmo5Hit(const PlanePoint& point, const Smo5Sheet& hit, reclist& FoundSheets) {
    const std::size_t k = ClaimNextSlot(FoundSheets);
    FoundSheets.MergedInto[k].clear();
    const EdgeDistances edges = EdgeDistancesMm(Smo5SheetFrame(hit), Smo5, point);
    FoundSheets.FromWest[k] = edges.z;
    FoundSheets.FromSouth[k] = edges.j;
    FoundSheets.Names[k] = Smo5SheetName(hit);
}

} // namespace

Smo5LatticeExtent Smo5Extent() {
    return {Blocks.FirstColumn * SheetsPerSide, (Blocks.LastColumn + 1) * SheetsPerSide - 1,
            Blocks.FirstRow * SheetsPerSide, (Blocks.LastRow + 1) * SheetsPerSide - 1};
}

std::optional<Smo5Sheet> Smo5SheetAtCell(std::int32_t column, std::int32_t row) {
    const Smo5LatticeExtent extent = Smo5Extent();
    if (column < extent.FirstColumn || column > extent.LastColumn || row < extent.FirstRow ||
        row > extent.LastRow) {
        return std::nullopt;
    }
    const int block = BlockAtCell[column / SheetsPerSide - Blocks.FirstColumn]
                                 [row / SheetsPerSide - Blocks.FirstRow];
    if (block == 0) {
        return std::nullopt;
    }
    return Smo5Sheet{block, column % SheetsPerSide, row % SheetsPerSide};
}

void FindSmo5Sheets(const PlanePoint& point, reclist& found) {
    std::array<Smo5Sheet, 9> hits;
    const std::size_t count = TestNeighbourCells(point, hits);
    found.Count = 0;
    for (std::size_t k = 0; k < count; ++k) {
        RecordSmo5Hit(point, hits[k], found);
    }
}

} // namespace mapsheets
