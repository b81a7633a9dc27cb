#include "mapsheets/zm_series_search.h"

#include "geodesy/angles.h"
#include "mapsheets/merged_sheet_pairs.h"

#include <algorithm>
#include <cmath>

namespace mapsheets {

// Which sheets reach the exact test (TestZmSheet).
//
// The exact test accepts a point when, for each of the four edge lines, the point lies on the
// inner side or closer than the tolerance t. Every ZM sheet is a convex quadrilateral whose
// inner sides are those of EdgeSideSigns, so the accepted points form the sheet with each edge
// moved outwards by t: again a convex quadrilateral, whose corners lie t / sin(a / 2) from the
// sheet's corners, a being the interior angle there. The grid is nearly rectangular; no corner
// of the accepted quadrilateral lies more than 2 t from its sheet's corner in X or in Y. So
// every accepted point lies in the sheet's corner box widened by 2 t.
//
// A grid per series (ZmCandidateGrid) lists for each place the sheets whose widened box may hold
// a point there; only those whose widened box does hold it reach the exact test, in the order of
// the four nested loops over N200, Q100, Q50 and Last. The frames are those ComputeZmFrame gives;
// their edge lines, names and measuring frames are prepared once (PreparedZmSheet).
//
// Near the sheets the distances are rounded in 80 bits from coordinates below 1.3e6 m and are
// off by well under 1e-9 m; the margin adds 1 mm for all rounding. Far away the rounding grows
// with the coordinates, but so does the distance beyond some edge, and the exact test rejects
// such points too (the differential test tries them up to the largest long double).
//
// The tests over all sheets (zm_series_search_test) check these facts.
namespace {

constexpr long double RoundingMargin = 0.001L; // metres

bool IsFinitePoint(const PlanePoint& point) {
    return std::isfinite(point.X) && std::isfinite(point.Y);
}

// The four nested loops over one series for one point, recording into `found`. Lives for one
// search.
class ZmSeriesWalk {
public:
    ZmSeriesWalk(const ZmSheetBoxes& boxes, MapSeries series, const PlanePoint& point,
                 reclist& found)
        : Boxes(boxes), CurrentSeries(series), Margin(ZmBoxMargin(series)), Point(point),
          FoundSheets(found) {}

    void Run() {
        // Every distance from a NaN or infinite point fails the side test in the same way and
        // would put the point on every sheet: such a point lies on none.
        if (!IsFinitePoint(Point)) {
            return;
        }
        // Candidates come in ascending position, the order of N200, Q100, Q50, Last.
        for (const std::uint16_t position : Boxes.CandidatesAt(CurrentSeries, Point)) {
            if (HoldsWidened(Boxes.BoxAt(CurrentSeries, position), Margin, Point)) {
                TestZmSheet(Boxes.SheetAt(CurrentSeries, position));
            }
        }
    }

private:
    // Tests the sheet against the four edges of its frame with a tolerance of 0.05 mm at the
    // series' scale, and records a hit.
    void TestZmSheet(const PreparedZmSheet& sheet) {
        const long double tolerance = ScaleOf(CurrentSeries) * ZmEdgeTolerancePerScale;
        bool outside = false;
        for (std::size_t k = 0; k < sheet.Edges.size(); ++k) {
            const long double d = SignedDistance(sheet.Edges[k], Point);
            if (fabsl(d) >= tolerance && geodesy::Sign(d) != EdgeSideSigns[k]) {
                outside = true;
            }
        }
        if (!outside) {
            RecordZmHit(sheet);
        }
    }

    // A merged 1:10 000 sheet is measured on its partner's frame.
    void RecordZmHit(const PreparedZmSheet& sheet) {
        const std::size_t n = ClaimNextSlot(FoundSheets);
        FoundSheets.Names[n] = sheet.Name;
        FoundSheets.MergedInto[n] = sheet.MergedInto;
        RecordZmPosition(FoundSheets, n, sheet.MeasuredOn(), CurrentSeries, Point);
    }

    const ZmSheetBoxes& Boxes;
    const MapSeries CurrentSeries;
    const long double Margin; // metres around each corner box
    const PlanePoint Point;
    reclist& FoundSheets;
};

std::array<Line, 4> EdgeLines(const Frame& f) {
    return {LineThrough(f.Sw, f.Nw), LineThrough(f.Sw, f.Se), LineThrough(f.Nw, f.Ne),
            LineThrough(f.Ne, f.Se)};
}

// Position of the 1:200 000 sheet n200 among the twenty that exist, in ascending order.
constexpr std::array<std::size_t, 36> Zm200Positions = [] {
    std::array<std::size_t, 36> positions{};
    std::size_t next = 0;
    for (int n200 = 0; n200 < 36; ++n200) {
        positions[n200] = next;
        if (IsZm200Sheet(n200)) {
            ++next;
        }
    }
    return positions;
}();

// Position of `number` in ZmSheetsOf(series): the parts read as digits of a mixed radix.
std::size_t PositionOf(MapSeries series, const ZmSheetNumber& number) {
    std::size_t position = Zm200Positions[number.N200];
    if (series >= Zm100) {
        position = position * 4 + (number.Q100 - 1);
    }
    if (series >= Zm50) {
        position = position * 4 + (number.Q50 - 1);
    }
    if (series == Zm25) {
        position = position * 4 + (number.Last - 1);
    } else if (series == Zm10) {
        position = position * Zm10LastBound + (number.Last - 1);
    }
    return position;
}

} // namespace

long double ZmBoxMargin(MapSeries series) {
    return 2.0L * ScaleOf(series) * ZmEdgeTolerancePerScale + RoundingMargin;
}

CornerBox CornerBoxOf(const Frame& frame) {
    const auto [minX, maxX] = std::minmax({frame.Sw.X, frame.Nw.X, frame.Ne.X, frame.Se.X});
    const auto [minY, maxY] = std::minmax({frame.Sw.Y, frame.Nw.Y, frame.Ne.Y, frame.Se.Y});
    return {minX, maxX, minY, maxY};
}

PreparedZmSheet PrepareZmSheet(const ZmSheetNumber& number, MapSeries series, const Frame& frame) {
    PreparedZmSheet sheet{
        EdgeLines(frame), ZmDesignation(number, series), {}, frame.Sw, frame.Nw, frame.Ne,
        frame.Se};
    const MergedPartner merged = FindMergedPartner(sheet.Name);
    if (merged.Found) {
        sheet.MergedInto = std::string(merged.Partner);
        sheet.Name = sheet.MergedInto + " + " + sheet.Name;
        const Frame partner = ComputeZmFrame(ParseZm10Designation(merged.Partner), series);
        sheet.MeasuredSw = partner.Sw;
        sheet.MeasuredNw = partner.Nw;
        sheet.MeasuredNe = partner.Ne;
        sheet.MeasuredSe = partner.Se;
    }
    return sheet;
}

// Rounding of (coordinate - origin) * (1 / Cell) and floor are monotonic, so a point that meets a
// widened box (compared as HoldsWidened compares) falls in a cell between those of the box's
// own widened edges. The neighbour cells are listed too: a band of a whole cell (2 km at
// 1:10 000) where the margin needs at most 10 m, so no rounding can lose a sheet.
std::int64_t ZmCandidateGrid::CellOf(long double coordinate, long double origin) const {
    return static_cast<std::int64_t>(floorl((coordinate - origin) * InverseCell));
}

ZmCandidateGrid::ZmCandidateGrid(const std::vector<CornerBox>& boxes, long double margin,
                                 long double cell)
    : Cell(cell), InverseCell(1.0L / cell) {
    if (boxes.empty()) {
        return;
    }
    long double minX = boxes.front().MinX;
    long double maxX = boxes.front().MaxX;
    long double minY = boxes.front().MinY;
    long double maxY = boxes.front().MaxY;
    for (const CornerBox& box : boxes) {
        minX = std::min(minX, box.MinX);
        maxX = std::max(maxX, box.MaxX);
        minY = std::min(minY, box.MinY);
        maxY = std::max(maxY, box.MaxY);
    }
    OriginX = minX - margin - Cell;
    OriginY = minY - margin - Cell;
    Rows = CellOf(maxX + margin, OriginX) + 2;
    Columns = CellOf(maxY + margin, OriginY) + 2;

    // The cells each sheet reaches, clamped to the grid; then two passes to fill the lists.
    struct CellRange {
        std::int64_t FirstRow, LastRow, FirstColumn, LastColumn;
    };
    std::vector<CellRange> ranges;
    ranges.reserve(boxes.size());
    for (const CornerBox& box : boxes) {
        ranges.push_back({std::max<std::int64_t>(CellOf(box.MinX - margin, OriginX) - 1, 0),
                          std::min(CellOf(box.MaxX + margin, OriginX) + 1, Rows - 1),
                          std::max<std::int64_t>(CellOf(box.MinY - margin, OriginY) - 1, 0),
                          std::min(CellOf(box.MaxY + margin, OriginY) + 1, Columns - 1)});
    }
    std::vector<std::uint32_t> counts(static_cast<std::size_t>(Rows * Columns) + 1, 0);
    for (const CellRange& r : ranges) {
        for (std::int64_t row = r.FirstRow; row <= r.LastRow; ++row) {
            for (std::int64_t column = r.FirstColumn; column <= r.LastColumn; ++column) {
                ++counts[static_cast<std::size_t>(row * Columns + column) + 1];
            }
        }
    }
    Offsets.resize(counts.size());
    for (std::size_t c = 1; c < counts.size(); ++c) {
        Offsets[c] = Offsets[c - 1] + counts[c];
    }
    Sheets.resize(Offsets.back());
    std::vector<std::uint32_t> next(Offsets.begin(), Offsets.end() - 1);
    for (std::size_t sheet = 0; sheet < ranges.size(); ++sheet) {
        const CellRange& r = ranges[sheet];
        for (std::int64_t row = r.FirstRow; row <= r.LastRow; ++row) {
            for (std::int64_t column = r.FirstColumn; column <= r.LastColumn; ++column) {
                Sheets[next[static_cast<std::size_t>(row * Columns + column)]++] =
                    static_cast<std::uint16_t>(sheet);
            }
        }
    }
}

std::span<const std::uint16_t> ZmCandidateGrid::CandidatesAt(const PlanePoint& point) const {
    // Cell coordinates as CellOf computes them; compared before the conversion, as a point far
    // off would not fit an integer. Where they are not negative, the conversion's truncation is
    // CellOf's floor.
    const long double row = (point.X - OriginX) * InverseCell;
    const long double column = (point.Y - OriginY) * InverseCell;
    if (!(row >= 0.0L && row < static_cast<long double>(Rows) && column >= 0.0L &&
          column < static_cast<long double>(Columns))) {
        return {};
    }
    const auto c = static_cast<std::size_t>(static_cast<std::int64_t>(row) * Columns +
                                            static_cast<std::int64_t>(column));
    return {Sheets.data() + Offsets[c], Sheets.data() + Offsets[c + 1]};
}

ZmSheetBoxes::ZmSheetBoxes() {
    for (int s = Zm200; s <= Zm10; ++s) {
        const auto series = static_cast<MapSeries>(s);
        const std::vector<ZmSheetNumber> numbers = ZmSheetsOf(series);
        // Reserved, as a growing vector would touch about twice the memory (megabytes).
        BySeries[s - 1].reserve(numbers.size());
        Prepared[s - 1].reserve(numbers.size());
        for (const ZmSheetNumber& number : numbers) {
            const Frame frame = ComputeZmFrame(number, series);
            BySeries[s - 1].push_back(CornerBoxOf(frame));
            Prepared[s - 1].push_back(PrepareZmSheet(number, series, frame));
        }
        // Cells of a fifth of the sheet's scale in metres: 2 km at 1:10 000, a few sheets each.
        Grids[s - 1] =
            ZmCandidateGrid(BySeries[s - 1], ZmBoxMargin(series), ScaleOf(series) / 5.0L);
    }
}

const CornerBox& ZmSheetBoxes::Of(MapSeries series, const ZmSheetNumber& number) const {
    return BySeries[series - 1][PositionOf(series, number)];
}

void SearchZmSeries(const ZmSheetBoxes& boxes, MapSeries CurrentSeries, const PlanePoint& point,
                    reclist& found) {
    found.Count = 0;
    ZmSeriesWalk(boxes, CurrentSeries, point, found).Run();
}

} // namespace mapsheets
