#pragma once
// The exhaustive map sheet search that tests every frame of every series for every point,
// kept as it was before the indexed search replaced it: the differential test compares the
// two. Test-only; do not tidy it, its behaviour is the reference.
#include "mapsheets/reclist.h"
#include "mapsheets/sheet_frame.h"
#include "mapsheets/sheet_locator.h" // SheetOverflow
#include "mapsheets/zm_sheet_number.h"

#include <cstdint>

namespace mapsheets::reference {

// Holds the working state of a lookup (frame, current series, sheet number, found sheets).
// Not re-entrant; one locator per thread.
class ReferenceSheetLocator {
public:
    // Searches all six series for the point at S-JTSK X, Y (metres) and writes the caller's
    // six results. A point whose coordinates are not finite lies on no sheet.
    void FindMapSheets(SheetResults& Results, long double X, long double Y);

private:
    // Series 1 to 6 in turn; entry s of SeriesResults gets FoundSheets of series s, with each
    // merged 1:10 000 sheet named "partner + sheet".
    void SearchAllSeries(long double X, long double Y);

    // Every sheet of the ZM series CurrentSeries (1 to 5), in ascending N200, Q100, Q50, Last.
    void SearchZmSeries(long double X, long double Y);
    void SearchQ100Sheets(long double X, long double Y); // the quarters of SheetNumber.N200
    void SearchQ50Sheets(long double X, long double Y);  // the quarters of SheetNumber.Q100
    void SearchLastSheets(long double X, long double Y); // the quarters or cells of Q50
    // Tests the ZM sheet SheetNumber against its four edges with a tolerance of 0.05 mm at the
    // series' scale, and records a hit. SheetNumber is unchanged on return.
    void TestZmSheet(long double X, long double Y);
    void RecordZmHit(long double X, long double Y);

    // Every sheet of every SMO-5 block, blocks 1 to 203, columns 0 to 9, rows 0 to 9.
    void FindSmo5Sheets(long double X, long double Y);
    void RecordSmo5Hit(long double X, long double Y, std::int32_t block);

    Frame SheetFrame;            // frame of the sheet under test
    MapSeries CurrentSeries{};   // series being searched
    ZmSheetNumber SheetNumber;   // ZM enumeration position
    std::int32_t ZmLastBound{};  // upper bound of the Last loop: 25 at 1:10 000, else 4
    std::int32_t Smo5Column = 0; // SMO-5 enumeration position
    std::int32_t Smo5Row = 0;
    reclist FoundSheets;        // sheets of the series being searched
    SheetResults SeriesResults; // sheets of every series from the last lookup
};

} // namespace mapsheets::reference
