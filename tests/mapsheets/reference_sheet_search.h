#pragma once
// The exhaustive map sheet search that tests every frame of every series for every point,
// kept as it was before the indexed search replaced it: the differential test compares the
// two, and the bit-for-bit comparison of two results. Test-only; do not tidy the search, its
// behaviour is the reference.
#include "mapsheets/reclist.h"
#include "mapsheets/sheet_frame.h"
#include "mapsheets/zm_sheet.h"

#include <cstdint>
#include <string>

namespace mapsheets::reference {

// Holds the working state of a lookup (frame, current series, sheet number, found sheets).
// Not re-entrant; one locator per thread.
class ReferenceSheetLocator {
public:
    // Searches all six series for the S-JTSK point and writes the caller's six results. A point
    // whose coordinates are not finite lies on no sheet.
    void FindMapSheets(SheetResults& Results, const PlanePoint& point);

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

// Comparing two complete search results, long doubles bit for bit.
namespace mapsheets::testing {

// Whether the 80-bit values are the same bits. Only the 10 value bytes are read: the 6 bytes
// of padding that fill a long double to 16 bytes carry nothing.
bool SameBits(long double a, long double b);

// "" when `got` equals `want`: in every series the same Count, and in every slot up to Count
// the same names, partners and positions (bit for bit). SMO-5 records carry no AlongSouth and
// AboveSouth (no SMO-5 sheet has them; the exhaustive search leaves in them whatever its
// 1:10 000 search of this or an earlier point wrote), so those two are compared for ZM series
// only. Otherwise the first difference, in words.
std::string FirstDifference(const SheetResults& want, const SheetResults& got);

} // namespace mapsheets::testing
