#pragma once
// The search of one ZM series, and its index: what the exact test and a hit need of every sheet
// of the series, prepared once, and a grid of the sheets near each place, so that only the
// sheets whose box lies near a point reach the exact test.
#include "mapsheets/reclist.h"
#include "mapsheets/sheet_frame.h"
#include "mapsheets/zm_candidate_grid.h"
#include "mapsheets/zm_edges.h"
#include "mapsheets/zm_sheet.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mapsheets {

// How far (metres) outside a sheet's corner box a point of ZM series `series` may lie and
// still pass the exact test of that sheet or of any sheet below it: twice the edge tolerance
// and 1 mm for rounding (see zm_series_search.cpp).
long double ZmBoxMargin(MapSeries series);

// What a hit of one ZM sheet records besides the point's own position, prepared once per
// process.
struct ZmSheetRecord {
    // The name as a hit reports it: the designation, or "partner + designation" for a merged
    // 1:10 000 sheet.
    std::string Name;
    std::string MergedInto; // the partner of a merged 1:10 000 sheet, else empty
    // The sheet whose frame the point's position is measured on, by its position in the series:
    // this sheet, or for a merged sheet its partner.
    std::uint16_t MeasuredOn;
    // The direction of this sheet's own south edge; the west and south edge lines are the
    // sheet's first two ZmEdges.
    SouthEdgeDirection South;
};

// Position of `number`, which must be one ZmSheetsOf(series) lists, in that list.
std::size_t PositionOf(MapSeries series, const ZmSheetNumber& number);

// The index of one ZM series: every sheet of it (20, 80, 320, 1 280 or 8 000) with the corner
// box and edge lines of the frame ComputeZmFrame gives and what a hit records of it, and a grid
// of the sheets near each place.
class ZmSeriesIndex {
public:
    explicit ZmSeriesIndex(MapSeries series);

    MapSeries Series() const { return CurrentSeries; }

    // Sheets by their position in ZmSheetsOf(Series()).
    const ZmSheetShape& ShapeAt(std::size_t position) const { return Shapes[position]; }
    const ZmSheetRecord& RecordAt(std::size_t position) const { return Records[position]; }

    // The candidates of the finite point (ZmCandidateGrid::At), for boxes widened by
    // ZmBoxMargin(Series()).
    ZmCandidates CandidatesAt(const PlanePoint& point) const { return Grid.At(point); }
    const ZmCandidateGrid& Candidates() const { return Grid; }

private:
    MapSeries CurrentSeries;
    // The shapes, which the search reads for every candidate, apart from the records, which it
    // reads for a hit.
    std::vector<ZmSheetShape> Shapes;
    std::vector<ZmSheetRecord> Records;
    ZmCandidateGrid Grid;
};

// Writes to `found` the sheets of the index's series that hold the point, in ascending N200,
// Q100, Q50, Last, each with its position; a merged 1:10 000 sheet is measured on its partner's
// frame and named "partner + sheet", with the partner in MergedInto. A point whose coordinates
// are not finite lies on no sheet. Throws SheetOverflow at a fifth sheet.
void SearchZmSeries(const ZmSeriesIndex& index, const PlanePoint& point, reclist& found);

// Whether SearchZmSeries would find a sheet for the point, without recording one.
bool OnZmSheet(const ZmSeriesIndex& index, const PlanePoint& point);

} // namespace mapsheets
