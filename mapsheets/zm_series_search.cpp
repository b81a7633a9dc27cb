#include "mapsheets/zm_series_search.h"

#include "geodesy/angles.h"
#include "mapsheets/merged_sheet_pairs.h"

#include <algorithm>
#include <cmath>

namespace mapsheets {

// Which sheets reach the exact test (PassesZmEdges).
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
// the four nested loops over N200, Q100, Q50 and Last. A cell of the grid that lies wholly
// inside one sheet and out of every other names that sheet alone, and its points take no test
// at all. The frames are those ComputeZmFrame gives; their boxes and edge lines (ZmSheetShape)
// and what a hit records (ZmSheetRecord) are prepared once.
//
// Near the sheets the distances are rounded in 80 bits from coordinates below 1.3e6 m and are
// off by well under 1e-9 m; the margin adds 1 mm for all rounding. Far away the rounding grows
// with the coordinates, but so does the distance beyond some edge, and the exact test rejects
// such points too (the differential test tries them up to the largest long double).
//
// The tests over all sheets (zm_series_search_test) check these facts.
namespace {

constexpr long double RoundingMargin = 0.001L; // metres

// The side of a grid's cells in metres. A sheet of series 1 to 4 is about 0.48 by 0.38 times
// its scale denominator in metres; cells of a tenth of that denominator put about half the
// points of such a sheet in a cell that lies wholly inside it. The 8 000 sheets of 1:10 000 take
// cells of a fifth (2 km), which put fewer points there, as four times as many cells would
// cost more to prepare than they save on 100 000 points.
long double CellSide(MapSeries series) {
    return ScaleOf(series) / (series == Zm10 ? 5.0L : 10.0L);
}

bool IsFinitePoint(const PlanePoint& point) {
    return std::isfinite(point.X) && std::isfinite(point.Y);
}

// The sheets of one series that may hold a point, tested in the order of the four nested loops
// over N200, Q100, Q50 and Last: `visit(position)` for each sheet that holds it, until visit
// returns false.
template <class Visit>
void ForEachZmSheetHolding(const ZmSeriesIndex& index, const PlanePoint& point, Visit visit) {
    // Every distance from a NaN or infinite point fails the side test in the same way and
    // would put the point on every sheet: such a point lies on none.
    if (!IsFinitePoint(point)) {
        return;
    }
    const ZmCandidates candidates = index.CandidatesAt(point);
    if (candidates.Sole) {
        visit(candidates.Sheets.front());
        return;
    }
    const long double margin = ZmBoxMargin(index.Series());
    const long double tolerance = ZmEdgeTolerance(index.Series());
    // Candidates come in ascending position, the order of N200, Q100, Q50, Last.
    for (const std::uint16_t position : candidates.Sheets) {
        const ZmSheetShape& shape = index.ShapeAt(position);
        if (HoldsWidened(shape.Box, margin, point) &&
            PassesZmEdges(shape.Edges, tolerance, point) && !visit(position)) {
            return;
        }
    }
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

// `frame` is the sheet's own frame as ComputeZmFrame gives it.
ZmSheetRecord PrepareZmSheetRecord(const ZmSheetNumber& number, MapSeries series,
                                   const Frame& frame) {
    ZmSheetRecord record{ZmDesignation(number, series),
                         {},
                         static_cast<std::uint16_t>(PositionOf(series, number)),
                         SouthEdgeDirectionOf(frame)};
    const MergedPartner merged = FindMergedPartner(record.Name);
    if (merged.Found) {
        record.MergedInto = std::string(merged.Partner);
        record.Name = record.MergedInto + " + " + record.Name;
        record.MeasuredOn =
            static_cast<std::uint16_t>(PositionOf(series, ParseZm10Designation(merged.Partner)));
    }
    return record;
}

} // namespace

// The parts read as digits of a mixed radix.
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

long double ZmBoxMargin(MapSeries series) {
    return 2.0L * ScaleOf(series) * ZmEdgeTolerancePerScale + RoundingMargin;
}

ZmSeriesIndex::ZmSeriesIndex(MapSeries series) : CurrentSeries(series) {
    const std::vector<ZmSheetNumber> numbers = ZmSheetsOf(series);
    // Reserved, as a growing vector would touch about twice the memory (megabytes).
    Shapes.reserve(numbers.size());
    Records.reserve(numbers.size());
    for (const ZmSheetNumber& number : numbers) {
        const Frame frame = ComputeZmFrame(number, series);
        Shapes.push_back({CornerBoxOf(frame), ZmEdgesOf(frame)});
        Records.push_back(PrepareZmSheetRecord(number, series, frame));
    }
    Grid = ZmCandidateGrid(Shapes, ZmBoxMargin(series), ZmEdgeTolerance(series), CellSide(series));
}

void SearchZmSeries(const ZmSeriesIndex& index, const PlanePoint& point, reclist& found) {
    found.Count = 0;
    const MapSeries series = index.Series();
    ForEachZmSheetHolding(index, point, [&](std::size_t position) {
        const ZmSheetRecord& sheet = index.RecordAt(position);
        const std::size_t n = ClaimNextSlot(found);
        found.Names[n] = sheet.Name;
        found.MergedInto[n] = sheet.MergedInto;
        // A merged 1:10 000 sheet is measured on its partner's frame.
        const ZmEdges& measured = index.ShapeAt(sheet.MeasuredOn).Edges;
        RecordZmPosition(found, n, measured[0], measured[1], index.RecordAt(sheet.MeasuredOn).South,
                         series, point);
        return true;
    });
}

bool OnZmSheet(const ZmSeriesIndex& index, const PlanePoint& point) {
    bool found = false;
    ForEachZmSheetHolding(index, point, [&found](std::size_t) {
        found = true;
        return false;
    });
    return found;
}

} // namespace mapsheets
