#pragma once
// The search of the SMO-5 series through its sheet lattice.
//
// The SMO-5 sheets are the cells of one lattice over the whole country. Every block origin is a
// multiple of 25 km in Y and of 20 km in X (Smo5BlockTable), and a block is 10 x 10 sheets of
// 2 500 m x 2 000 m, so every sheet is a cell of one axis-parallel lattice: lattice column C
// covers Y from 2 500 C to 2 500 (C + 1) m, lattice row R covers X from 2 000 R to
// 2 000 (R + 1) m. Sheet column c of a block with origin Y0 km sits in lattice column
// Y0 / 2.5 + c, sheet row r of a block with origin X0 km in lattice row X0 / 2 + r (columns and
// rows, like Y and X, grow to the west and to the south). No two blocks share an origin, so no
// two sheets share a cell.
#include "mapsheets/reclist.h"
#include "mapsheets/smo5_sheet.h"

#include <cstdint>
#include <optional>

namespace mapsheets {

inline constexpr long double Smo5LatticeWidthY = 2500.0L;  // metres per lattice column
inline constexpr long double Smo5LatticeHeightX = 2000.0L; // metres per lattice row

// The lattice columns and rows that some block covers: a sheet lies at no other cell.
struct Smo5LatticeExtent {
    std::int32_t FirstColumn, LastColumn;
    std::int32_t FirstRow, LastRow;
};
Smo5LatticeExtent Smo5Extent();

// The sheet at lattice column `column` and row `row`, if a block covers that cell.
std::optional<Smo5Sheet> Smo5SheetAtCell(std::int32_t column, std::int32_t row);

// Writes to `found` the SMO-5 sheets that hold the point: a point up to, not including, 0.25 m
// outside a sheet's edges lies on it. Hits come in block order (the order of Smo5BlockTable, by
// town name), then by column, then by row, each with FromWest and FromSouth. A NaN or infinite
// point lies on no sheet. Throws SheetOverflow at a fifth sheet.
void FindSmo5Sheets(const PlanePoint& point, reclist& found);

// Whether FindSmo5Sheets would find a sheet for the point, without recording one.
bool OnSmo5Sheet(const PlanePoint& point);

} // namespace mapsheets
