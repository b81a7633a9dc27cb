#include "mapsheets/zm_candidate_grid.h"

#include "geodesy/extended_bits.h"
#include "support/program_error.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace mapsheets {

// A sheet accepts a point (PassesZmEdges) when the point lies on the inner side of each edge
// line, or closer to it than the tolerance t. The distance on the inner side is linear in the
// point, so over a cell it is least and greatest at two of the cell's corners, and along a row
// of cells the cells where it stays above (or below) a bound form a run of columns.
//
// A cell lists the sheets that touch it: those for which no edge keeps the whole cell more
// than t + 1 mm on its outer side. Every sheet that accepts a point of the cell is listed: the
// distances a search computes are off by well under 1e-9 m from the distances from the
// computed lines, and a point that At() puts in a cell lies within 1e-9 m of it however it
// rounds. A cell is sole when one sheet touches it and that sheet holds the whole cell at least
// t + 1 mm on the inner side of each edge: every point of the cell then lies on that sheet, and
// in its corner box, as the sheet is convex; and no other sheet accepts any point of the cell.
// The runs of columns are worked out with a further millimetre to spare, so that no rounding in
// them lists a sheet too few or calls a cell sole that is not.
namespace {

constexpr long double RoundingMargin = 0.001L; // metres

// The distance on the inner side of each edge of a sheet as A X + B Y + C, metres.
struct InnerDistances {
    std::array<long double, 4> A, B, C;
};

InnerDistances InnerDistancesOf(const ZmEdges& edges) {
    InnerDistances d{};
    for (std::size_t k = 0; k < edges.size(); ++k) {
        const Line& line = edges[k].L;
        const long double perNorm = EdgeSideSigns[k] / edges[k].Norm;
        d.A[k] = line.a * perNorm;
        d.B[k] = line.b * perNorm;
        d.C[k] = line.c * perNorm;
    }
    return d;
}

struct ColumnRun {
    std::int64_t First;
    std::int64_t Last; // First > Last: no column
};

// The columns of a row of cells that a sheet touches, and those it holds.
struct RowRuns {
    ColumnRun Touch;
    ColumnRun Held;
};

// Where the cells lie: row r covers X from OriginX + r Side to OriginX + (r + 1) Side, column c
// Y from OriginY + c Side to OriginY + (c + 1) Side.
struct CellLayout {
    long double OriginX;
    long double OriginY;
    long double Side;
    long double InverseSide;
};

// The whole columns at or below, and at or above, a column coordinate, kept within two columns
// either side of `within`, beyond which a bound cuts nothing.
std::int64_t ColumnAtOrBelow(long double column, const ColumnRun& within) {
    return geodesy::FloorToInteger(std::clamp(column, static_cast<long double>(within.First - 2),
                                              static_cast<long double>(within.Last + 2)));
}

std::int64_t ColumnAtOrAbove(long double column, const ColumnRun& within) {
    return -ColumnAtOrBelow(-column, {-within.Last, -within.First});
}

ColumnRun Intersect(const ColumnRun& a, const ColumnRun& b) {
    return {std::max(a.First, b.First), std::min(a.Last, b.Last)};
}

// `within` are the columns of the sheet's widened box. Each cell is taken widened by the
// rounding margin m, and each bound on Y below is moved by a further m, outwards for a touched
// run and inwards for a held one.
RowRuns RunsInRow(const CellLayout& cells, const InnerDistances& d, std::int64_t row,
                  const ColumnRun& within, long double clearance) {
    constexpr long double m = RoundingMargin;
    const long double x0 = cells.OriginX + static_cast<long double>(row) * cells.Side - m;
    const long double x1 = cells.OriginX + static_cast<long double>(row + 1) * cells.Side + m;
    const auto columnOf = [&cells](long double y) {
        return (y - cells.OriginY) * cells.InverseSide;
    };
    constexpr ColumnRun none{0, -1};
    ColumnRun touch = within;
    ColumnRun held = within;
    for (std::size_t k = 0; k < d.A.size(); ++k) {
        const long double a = d.A[k];
        const long double b = d.B[k];
        // Over the row's X, the least and the greatest of A X + C.
        const long double least = (a >= 0.0L ? a * x0 : a * x1) + d.C[k];
        const long double greatest = (a >= 0.0L ? a * x1 : a * x0) + d.C[k];
        if (b == 0.0L) {
            touch = greatest <= -clearance ? none : touch;
            held = least < clearance ? none : held;
            continue;
        }
        // Touched: B Y + greatest > -clearance somewhere in the cell. Held: B Y + least >=
        // clearance all over it.
        const long double touchY = (-clearance - greatest) / b;
        const long double holdY = (clearance - least) / b;
        if (b > 0.0L) {
            // Touched where the cell's greatest Y, OriginY + (c + 1) Side + m, passes touchY;
            // held where its least Y, OriginY + c Side - m, reaches holdY.
            touch.First =
                std::max(touch.First, ColumnAtOrBelow(columnOf(touchY - 2.0L * m), within));
            held.First = std::max(held.First, ColumnAtOrAbove(columnOf(holdY + 2.0L * m), within));
        } else {
            // Touched where the cell's least Y stays below touchY; held where its greatest Y
            // stays at or below holdY.
            touch.Last =
                std::min(touch.Last, ColumnAtOrAbove(columnOf(touchY + 2.0L * m), within) - 1);
            held.Last =
                std::min(held.Last, ColumnAtOrBelow(columnOf(holdY - 2.0L * m), within) - 1);
        }
    }
    touch = Intersect(touch, within);
    return {touch, Intersect(held, touch)};
}

} // namespace

CornerBox CornerBoxOf(const Frame& frame) {
    const auto [minX, maxX] = std::minmax({frame.Sw.X, frame.Nw.X, frame.Ne.X, frame.Se.X});
    const auto [minY, maxY] = std::minmax({frame.Sw.Y, frame.Nw.Y, frame.Ne.Y, frame.Se.Y});
    return {minX, maxX, minY, maxY};
}

std::int64_t ZmCandidateGrid::CellOf(long double coordinate, long double origin) const {
    return geodesy::FloorToInteger((coordinate - origin) * InverseSide);
}

ZmCandidateGrid::ZmCandidateGrid(std::span<const ZmSheetShape> sheets, long double margin,
                                 long double tolerance, long double cell)
    : Side(cell), InverseSide(1.0L / cell) {
    if (sheets.empty()) {
        return;
    }
    CoverExtentOf(sheets, margin);
    ListCandidates(SheetRowRuns(sheets, margin, tolerance));
}

void ZmCandidateGrid::CoverExtentOf(std::span<const ZmSheetShape> sheets, long double margin) {
    CornerBox extent = sheets.front().Box;
    for (const ZmSheetShape& sheet : sheets) {
        extent.MinX = std::min(extent.MinX, sheet.Box.MinX);
        extent.MaxX = std::max(extent.MaxX, sheet.Box.MaxX);
        extent.MinY = std::min(extent.MinY, sheet.Box.MinY);
        extent.MaxY = std::max(extent.MaxY, sheet.Box.MaxY);
    }
    OriginX = extent.MinX - margin - Side;
    OriginY = extent.MinY - margin - Side;
    Rows = CellOf(extent.MaxX + margin, OriginX) + 2;
    Columns = CellOf(extent.MaxY + margin, OriginY) + 2;
}

std::vector<ZmCandidateGrid::SheetRow>
ZmCandidateGrid::SheetRowRuns(std::span<const ZmSheetShape> sheets, long double margin,
                              long double tolerance) const {
    const long double clearance = tolerance + RoundingMargin;
    const CellLayout layout{OriginX, OriginY, Side, InverseSide};
    // The rows of a sheet's widened box (first > last: none).
    const auto rowsOf = [&](const CornerBox& box) {
        return ColumnRun{std::max<std::int64_t>(CellOf(box.MinX - margin, OriginX), 0),
                         std::min(CellOf(box.MaxX + margin, OriginX), Rows - 1)};
    };
    std::size_t runCount = 0;
    for (const ZmSheetShape& sheet : sheets) {
        const ColumnRun rows = rowsOf(sheet.Box);
        runCount += static_cast<std::size_t>(std::max<std::int64_t>(rows.Last - rows.First + 1, 0));
    }
    // Reserved: memory is costly here less for its size than for its first touch, and a growing
    // vector would touch about twice as much.
    std::vector<SheetRow> runs;
    runs.reserve(runCount);
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        const CornerBox& box = sheets[sheet].Box;
        const InnerDistances inner = InnerDistancesOf(sheets[sheet].Edges);
        const ColumnRun columns{std::max<std::int64_t>(CellOf(box.MinY - margin, OriginY), 0),
                                std::min(CellOf(box.MaxY + margin, OriginY), Columns - 1)};
        const ColumnRun rows = rowsOf(box);
        for (std::int64_t row = rows.First; row <= rows.Last; ++row) {
            const RowRuns r = RunsInRow(layout, inner, row, columns, clearance);
            runs.push_back(
                {static_cast<std::uint16_t>(sheet), static_cast<std::int32_t>(row),
                 static_cast<std::int32_t>(r.Touch.First), static_cast<std::int32_t>(r.Touch.Last),
                 static_cast<std::int32_t>(r.Held.First), static_cast<std::int32_t>(r.Held.Last)});
        }
    }
    return runs;
}

void ZmCandidateGrid::ListCandidates(const std::vector<SheetRow>& runs) {
    // Per cell: how many sheets touch it, how many hold it and the last that does.
    struct Tally {
        std::uint32_t Touching = 0;
        std::uint16_t Holders = 0;
        std::uint16_t Holder = 0;
    };
    const auto cellCount = static_cast<std::size_t>(Rows * Columns);
    std::vector<Tally> tallies(cellCount);
    for (const SheetRow& r : runs) {
        Tally* const row = tallies.data() + static_cast<std::ptrdiff_t>(r.Row) * Columns;
        for (std::int32_t c = r.TouchFirst; c <= r.TouchLast; ++c) {
            ++row[c].Touching;
        }
        for (std::int32_t c = r.HeldFirst; c <= r.HeldLast; ++c) {
            ++row[c].Holders;
            row[c].Holder = r.Sheet;
        }
    }

    // The lists: every sheet that touches a cell, ascending; a sole cell's list is its one
    // sheet. Filled from the back, with the last runs first, so that each tally's count serves
    // as its cell's cursor.
    Cells.resize(cellCount);
    std::uint32_t first = 0;
    for (std::size_t c = 0; c < cellCount; ++c) {
        Tally& tally = tallies[c];
        if (first >= (std::uint32_t{1} << 24) || tally.Touching >= (1U << 7)) {
            throw support::ProgramError("ZmCandidateGrid: too many candidates");
        }
        const bool sole = tally.Touching == 1 && tally.Holders == 1;
        Cells[c] = {first, tally.Touching, sole ? 1U : 0U};
        first += tally.Touching;
        tally.Touching = first;
    }
    Sheets.resize(first);
    for (auto r = runs.rbegin(); r != runs.rend(); ++r) {
        Tally* const row = tallies.data() + static_cast<std::ptrdiff_t>(r->Row) * Columns;
        for (std::int32_t c = r->TouchLast; c >= r->TouchFirst; --c) {
            Sheets[--row[c].Touching] = r->Sheet;
        }
    }
}

CornerBox ZmCandidateGrid::CellBox(std::size_t cell) const {
    const auto row = static_cast<long double>(static_cast<std::int64_t>(cell) / Columns);
    const auto column = static_cast<long double>(static_cast<std::int64_t>(cell) % Columns);
    return {OriginX + row * Side, OriginX + (row + 1.0L) * Side, OriginY + column * Side,
            OriginY + (column + 1.0L) * Side};
}

ZmCandidates ZmCandidateGrid::CandidatesOf(std::size_t cell) const {
    const Cell entry = Cells[cell];
    return {{Sheets.data() + entry.First, entry.Count}, entry.Sole != 0};
}

ZmCandidates ZmCandidateGrid::At(const PlanePoint& point) const {
    // Cell coordinates as CellOf computes them; compared before the conversion, as a point far
    // off would not fit an integer.
    const long double row = (point.X - OriginX) * InverseSide;
    const long double column = (point.Y - OriginY) * InverseSide;
    if (!(row >= 0.0L && row < static_cast<long double>(Rows) && column >= 0.0L &&
          column < static_cast<long double>(Columns))) {
        return {};
    }
    return CandidatesOf(static_cast<std::size_t>(geodesy::FloorToInteger(row) * Columns +
                                                 geodesy::FloorToInteger(column)));
}

} // namespace mapsheets
