/*
 * Turns a cell of the countrywide SMO-5 sheet lattice into the block, column and row of the sheet
 * lying there. At compile time every block origin becomes a block cell, the range of those cells
 * sizes a grid, and each block writes its number into its cell. A lookup is then a bounds test and
 * one array read, with no scan of the block table. The static_asserts check the two conditions
 * this rests on, so a table entry that breaks them stops the build. The shared data is all
 * constant, so calls may come in any order.
 */
#include "mapsheets/smo5_lattice.h"

#include "mapsheets/smo5_block_table.h"

#include <array>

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

// The casts drop any fraction: Y0 = 750 and X0 = 1040 give column 30, row 52, but so would Y0 =
// 760. OnTheLattice exists to catch the second case.
constexpr BlockCell CellOf(const Smo5Origin& origin) {
    return {static_cast<int>(origin.Y0 / BlockWidthKm),
            static_cast<int>(origin.X0 / BlockHeightKm)};
}

// Multiplies the truncated cell back and compares. Y0 = 760 gives column 30, and 30 * 25 = 750
// differs, so it fails. Exact comparison works because whole kilometres of this size have no
// rounding in long double.
constexpr bool OnTheLattice(const Smo5Origin& origin) {
    const BlockCell cell = CellOf(origin);
    return cell.Column * BlockWidthKm == origin.Y0 && cell.Row * BlockHeightKm == origin.X0;
}

struct BlockRange {
    int FirstColumn, LastColumn, FirstRow, LastRow;
};

// Starts from the first table entry, so no artificial minimum or maximum is needed, but the table
// must not be empty. Both ends of each range are inclusive.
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
// The + 1 counts both inclusive ends: columns 30 to 32 are three columns.
constexpr int BlockColumns = Blocks.LastColumn - Blocks.FirstColumn + 1;
constexpr int BlockRows = Blocks.LastRow - Blocks.FirstRow + 1;

// Block number (1 to 203) at each block cell, 0 where no block lies; -1 marks a cell that two
// blocks claim, which the static_assert below rejects.
using BlockGrid = std::array<std::array<int, BlockRows>, BlockColumns>;

// Block numbers start at 1, which leaves the grid's initial 0 free to mean an empty cell. A third
// block in one cell finds -1, not 0, and so leaves -1 in place.
constexpr BlockGrid BuildBlockGrid() {
    BlockGrid grid{};
    for (int block = 1; block <= Smo5BlockCount; ++block) {
        const BlockCell cell = CellOf(Smo5BlockOrigin(block));
        // Subtracting the first column and row makes the indexes start at 0. As this runs at
        // compile time, an index outside the grid would fail the build.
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

// Relies on the -1 left by BuildBlockGrid, so one pass over the cells replaces comparing blocks in
// pairs.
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

} // namespace

// Converts the block range to sheets, both ends inclusive. Block columns 30 to 32 become sheet
// columns 300 to 329: 30 * 10 and (32 + 1) * 10 - 1.
Smo5LatticeExtent Smo5Extent() {
    return {Blocks.FirstColumn * SheetsPerSide, (Blocks.LastColumn + 1) * SheetsPerSide - 1,
            Blocks.FirstRow * SheetsPerSide, (Blocks.LastRow + 1) * SheetsPerSide - 1};
}

// Division picks the block and the remainder picks the sheet in it: column 307 lies in block
// column 30, sheet column 7.
std::optional<Smo5Sheet> Smo5SheetAtCell(std::int32_t column, std::int32_t row) {
    const Smo5LatticeExtent extent = Smo5Extent();
    // This test has to precede the array read, since it keeps both grid indexes in bounds.
    if (column < extent.FirstColumn || column > extent.LastColumn || row < extent.FirstRow ||
        row > extent.LastRow) {
        return std::nullopt;
    }
    const int block = BlockAtCell[column / SheetsPerSide - Blocks.FirstColumn]
                                 [row / SheetsPerSide - Blocks.FirstRow];
    // The extent is a rectangle around all blocks, so a cell can pass the bounds test and still
    // have no block.
    if (block == 0) {
        return std::nullopt;
    }
    return Smo5Sheet{block, column % SheetsPerSide, row % SheetsPerSide};
}

} // namespace mapsheets
