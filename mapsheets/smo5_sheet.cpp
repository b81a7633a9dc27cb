/*
 * Computes the corners, frame, edge distances and name of one SMO-5 sheet from its block number,
 * column and row. The block origin, in kilometres, comes from the block table, and two helpers
 * turn it into the sheet's north and east edges in metres. Because X grows southward and Y
 * westward, the south and west edges are the north and east edges of the next row and column. The
 * frame and the distances both take their south-west corner from Smo5SouthWest, so they agree
 * exactly. Nothing is kept between calls.
 */
#include "mapsheets/smo5_sheet.h"

#include "mapsheets/smo5_block_table.h"

namespace mapsheets {

namespace {

constexpr long double SheetWidthY = 2500.0L;  // metres
constexpr long double SheetHeightX = 2000.0L; // metres

// Kilometres * 1000 plus whole metres: exact.
long double NorthEdge(const Smo5Origin& origin, long double row) {
    // With X0 = 1040, row 7 gives 1 040 000 + 14 000 = 1 054 000 m. Passing row + 1 gives the
    // south edge of the same sheet.
    return origin.X0 * 1000.0L + SheetHeightX * row;
}
long double EastEdge(const Smo5Origin& origin, long double column) {
    return origin.Y0 * 1000.0L + SheetWidthY * column;
}

} // namespace

// For an origin of Y0 = 750, X0 = 1040, the sheet at column 3, row 7 has X = 1 040 000 + 2000 * 8
// = 1 056 000 and Y = 750 000 + 2500 * 4 = 760 000. Column 9 and row 9 give the block's own west
// and south edges.
PlanePoint Smo5SouthWest(const Smo5Sheet& sheet) {
    const Smo5Origin& origin = Smo5BlockOrigin(sheet.Block);
    const long double column = static_cast<long double>(sheet.Column);
    const long double row = static_cast<long double>(sheet.Row);
    return {.X = NorthEdge(origin, row + 1.0L), .Y = EastEdge(origin, column + 1.0L)};
}

Frame Smo5SheetFrame(const Smo5Sheet& sheet) {
    const Smo5Origin& origin = Smo5BlockOrigin(sheet.Block);
    const long double column = static_cast<long double>(sheet.Column);
    const long double row = static_cast<long double>(sheet.Row);
    const long double north = NorthEdge(origin, row);
    const long double east = EastEdge(origin, column);
    const PlanePoint sw = Smo5SouthWest(sheet);
    const long double south = sw.X;
    const long double west = sw.Y;

    Frame frame;
    frame.Sw = sw;
    frame.Nw = {.X = north, .Y = west};
    frame.Ne = {.X = north, .Y = east};
    frame.Se = {.X = south, .Y = east};
    // The midpoints add half the sheet height (1000 m) to the north edge and half its width (1250
    // m) to the east edge. Both are additions because the axes grow south and west.
    frame.WestMid = {.X = north + 1000.0L, .Y = west};
    frame.NorthMid = {.X = north, .Y = east + 1250.0L};
    frame.EastMid = {.X = north + 1000.0L, .Y = east};
    frame.SouthMid = {.X = south, .Y = east + 1250.0L};
    frame.Centre = {.X = north + 1000.0L, .Y = east + 1250.0L};
    return frame;
}

EdgeDistances Smo5EdgeDistancesMm(const Smo5Sheet& sheet, const PlanePoint& point) {
    // LineThrough(Sw, Nw) is a = -0, b = -1, c = Yw; LineThrough(Sw, Se) is a = -1, b = 0,
    // c = Xs; SignedDistance adds -0 X (or 0 Y) to the rest and divides by 1.
    const PlanePoint sw = Smo5SouthWest(sheet);
    // The west distance comes first, then the south; callers depend on that order. Corner minus
    // point makes a difference positive on the inner side of its edge: a west edge at Y = 760 000
    // and a point at Y = 758 750 differ by 1250 m. A point just outside gives a negative
    // difference.
    return {ToSheetMm(sw.Y - point.Y, Smo5), ToSheetMm(sw.X - point.X, Smo5)};
}

// Delegates to WriteSmo5SheetName so that both forms give the same text.
std::string Smo5SheetName(const Smo5Sheet& sheet) {
    std::string name;
    WriteSmo5SheetName(sheet, name);
    return name;
}

void WriteSmo5SheetName(const Smo5Sheet& sheet, std::string& name) {
    // Assigning here, where the lines below append, discards whatever the string held, so one
    // string can be reused from sheet to sheet.
    name = Smo5TownName(sheet.Block);
    name += ' ';
    // Adding to '0' yields a digit only for 0 to 9, so the column and the row must each stay
    // within one decimal digit.
    name += static_cast<char>('0' + sheet.Column);
    name += '-';
    name += static_cast<char>('0' + sheet.Row);
}

} // namespace mapsheets
