#include "mapsheets/smo5_search.h"

#include "mapsheets/record_slot.h"
#include "mapsheets/sheet_position.h"
#include "mapsheets/smo5_lattice.h"
#include "mapsheets/smo5_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <tuple>

namespace mapsheets {

namespace {

// SMO-5 sheets accept a point up to (not including) 0.25 m outside any of their edges.
constexpr long double Smo5LowMargin = -0.25L;     // metres
constexpr long double Smo5HighMarginX = 2000.25L; // metres: sheet height 2 000 m + 0.25 m
constexpr long double Smo5HighMarginY = 2500.25L; // metres: sheet width 2 500 m + 0.25 m

bool ComesFirst(const Smo5Sheet& a, const Smo5Sheet& b) {
    return std::tie(a.Block, a.Column, a.Row) < std::tie(b.Block, b.Column, b.Row);
}

// Sheets hold a point only up to 0.25 m past their edges, so the point's own lattice cell and
// its eight neighbours hold every sheet that can hold it, even when the division rounds the
// point into the next cell. Returns how many of them pass the exact test, written to `hits`.
std::size_t TestNeighbourCells(long double X, long double Y, std::array<Smo5Sheet, 9>& hits) {
    std::size_t count = 0;
    const Smo5LatticeExtent extent = Smo5Extent();
    const long double column = floorl(Y / Smo5LatticeWidthY);
    const long double row = floorl(X / Smo5LatticeHeightX);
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
            const FramePoint sw = Smo5SouthWest(*sheet);
            const long double dX = sw.X - X; // north of the south edge
            const long double dY = sw.Y - Y; // east of the west edge
            if (dX > Smo5LowMargin && dX < Smo5HighMarginX && dY > Smo5LowMargin &&
                dY < Smo5HighMarginY) {
                hits[count++] = *sheet;
            }
        }
    }
    return count;
}

void RecordSmo5Hit(long double X, long double Y, const Smo5Sheet& hit, reclist& FoundSheets) {
    const std::size_t k = ClaimNextSlot(FoundSheets);
    FoundSheets.MergedInto[k].clear();
    const EdgeDistances edges = EdgeDistancesMm(Smo5SheetFrame(hit), Smo5, Y, X);
    FoundSheets.FromWest[k] = edges.z;
    FoundSheets.FromSouth[k] = edges.j;
    FoundSheets.Names[k] = Smo5SheetName(hit);
}

} // namespace

void FindSmo5Sheets(long double X, long double Y, reclist& found) {
    std::array<Smo5Sheet, 9> hits;
    const std::size_t count = TestNeighbourCells(X, Y, hits);
    std::sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(count), ComesFirst);
    found.Count = 0;
    for (std::size_t k = 0; k < count; ++k) {
        RecordSmo5Hit(X, Y, hits[k], found);
    }
}

} // namespace mapsheets
