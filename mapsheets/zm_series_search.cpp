#include "mapsheets/zm_series_search.h"

#include "geodesy/angles.h"
#include "mapsheets/edge_side_signs.h"
#include "mapsheets/record_slot.h"
#include "mapsheets/series_scale.h"
#include "mapsheets/sheet_position.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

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
// The test over all sheets (search_index_test) checks these facts.
namespace {

constexpr long double RoundingMargin = 0.001L; // metres

bool IsFinitePoint(long double X, long double Y) {
    return std::isfinite(X) && std::isfinite(Y);
}

// The four nested loops over one series for one point, recording into `found`. Lives for one
// search.
class ZmSeriesWalk {
public:
    ZmSeriesWalk(const ZmSheetBoxes& boxes, MapSeries series, long double X, long double Y,
                 reclist& found)
        : Boxes(boxes), CurrentSeries(series), Margin(ZmBoxMargin(series)), X(X), Y(Y),
          FoundSheets(found) {}

    void Run() {
        // Every distance from a NaN or infinite point fails the side test in the same way and
        // would put the point on every sheet: such a point lies on none.
        if (!IsFinitePoint(X, Y)) {
            return;
        }
        // Candidates come in ascending position, the order of N200, Q100, Q50, Last.
        for (const std::uint16_t position : Boxes.CandidatesAt(CurrentSeries, X, Y)) {
            if (HoldsWidened(Boxes.BoxAt(CurrentSeries, position), Margin, X, Y)) {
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
            const long double d = SignedDistance(sheet.Edges[k], Y, X);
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
        RecordZmPosition(FoundSheets, n, sheet.MeasuredOn(), CurrentSeries, Y, X);
    }

    const ZmSheetBoxes& Boxes;
    const MapSeries CurrentSeries;
    const long double Margin; // metres around each corner box
    const long double X;      // the point, metres
    const long double Y;
    reclist& FoundSheets;
};

} // namespace

long double ZmBoxMargin(MapSeries series) {
    return 2.0L * ScaleOf(series) * ZmEdgeTolerancePerScale + RoundingMargin;
}

void SearchZmSeries(const ZmSheetBoxes& boxes, MapSeries CurrentSeries, long double X,
                    long double Y, reclist& found) {
    found.Count = 0;
    ZmSeriesWalk(boxes, CurrentSeries, X, Y, found).Run();
}

} // namespace mapsheets
