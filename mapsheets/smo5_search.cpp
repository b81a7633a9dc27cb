#include "mapsheets/smo5_search.h"

#include "geodesy/extended_bits.h"
#include "mapsheets/smo5_block_table.h"

#include <algorithm>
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
// How far from a point the sheets that may hold it reach: the 0.25 m and 1 mm for rounding.
constexpr long double NearbyReach = 0.251L; // metres

bool ComesFirst(const Smo5Sheet& a, const Smo5Sheet& b) {
    return std::tie(a.Block, a.Column, a.Row) < std::tie(b.Block, b.Column, b.Row);
}

// The hits of one point: four at most (two columns by two rows of the lattice).
using Smo5Hits = std::array<Smo5Sheet, 4>;

// Puts `sheet` into hits[0 .. count] so that they stay in the order of ComesFirst; returns the
// new count. A few hits at most, so each goes to its place as it is found.
std::size_t InsertInOrder(Smo5Hits& hits, std::size_t count, const Smo5Sheet& sheet) {
    std::size_t k = count;
    for (; k > 0 && ComesFirst(sheet, hits[k - 1]); --k) {
        hits[k] = hits[k - 1];
    }
    hits[k] = sheet;
    return count + 1;
}

// Sheets hold a point only up to 0.25 m past their edges, so only the lattice columns whose Y
// range comes within NearbyReach of the point's Y, and the rows whose X range comes as near its
// X, can hold it: one or two of each (the division and the exact test round by far less than
// the millimetre to spare). Returns how many of those cells pass the exact test, written to
// `hits` in block, column, row order.
std::size_t TestNearbyCells(const PlanePoint& point, Smo5Hits& hits) {
    std::size_t count = 0;
    const Smo5LatticeExtent extent = Smo5Extent();
    const long double eastmost = (point.Y - NearbyReach) / Smo5LatticeWidthY;
    const long double westmost = (point.Y + NearbyReach) / Smo5LatticeWidthY;
    const long double northmost = (point.X - NearbyReach) / Smo5LatticeHeightX;
    const long double southmost = (point.X + NearbyReach) / Smo5LatticeHeightX;
    // Also false for NaN; keeps the conversions below in range.
    if (!(westmost >= extent.FirstColumn && eastmost < extent.LastColumn + 1 &&
          southmost >= extent.FirstRow && northmost < extent.LastRow + 1)) {
        return count;
    }
    const auto firstColumn = static_cast<std::int32_t>(
        std::max<std::int64_t>(geodesy::FloorToInteger(eastmost), extent.FirstColumn));
    const auto lastColumn = static_cast<std::int32_t>(
        std::min<std::int64_t>(geodesy::FloorToInteger(westmost), extent.LastColumn));
    const auto firstRow = static_cast<std::int32_t>(
        std::max<std::int64_t>(geodesy::FloorToInteger(northmost), extent.FirstRow));
    const auto lastRow = static_cast<std::int32_t>(
        std::min<std::int64_t>(geodesy::FloorToInteger(southmost), extent.LastRow));
    for (std::int32_t Smo5Column = firstColumn; Smo5Column <= lastColumn; ++Smo5Column) {
        for (std::int32_t Smo5Row = firstRow; Smo5Row <= lastRow; ++Smo5Row) {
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
    const EdgeDistances edges = Smo5EdgeDistancesMm(hit, point);
    FoundSheets.FromWest[k] = edges.z;
    FoundSheets.FromSouth[k] = edges.j;
    WriteSmo5SheetName(hit, FoundSheets.Names[k]);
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

bool OnSmo5Sheet(const PlanePoint& point) {
    Smo5Hits hits;
    return TestNearbyCells(point, hits) > 0;
}

void FindSmo5Sheets(const PlanePoint& point, reclist& found) {
    Smo5Hits hits;
    const std::size_t count = TestNearbyCells(point, hits);
    found.Count = 0;
    for (std::size_t k = 0; k < count; ++k) {
        RecordSmo5Hit(point, hits[k], found);
    }
}

} // namespace mapsheets
