#include "mapsheets/smo5_sheet.h"

#include "mapsheets/smo5_block_table.h"

namespace mapsheets {

namespace {

constexpr long double SheetWidthY = 2500.0L;  // metres
constexpr long double SheetHeightX = 2000.0L; // metres

// Kilometres * 1000 plus whole metres: exact.
long double NorthEdge(const Smo5Origin& origin, long double row) {
    return origin.X0 * 1000.0L + SheetHeightX * row;
}
long double EastEdge(const Smo5Origin& origin, long double column) {
    return origin.Y0 * 1000.0L + SheetWidthY * column;
}

} // namespace

FramePoint Smo5SouthWest(const Smo5Sheet& sheet) {
    const Smo5Origin& origin = Smo5BlockOrigin(sheet.Block);
    const long double column = static_cast<long double>(sheet.Column);
    const long double row = static_cast<long double>(sheet.Row);
    return {EastEdge(origin, column + 1.0L), NorthEdge(origin, row + 1.0L)};
}

Frame Smo5SheetFrame(const Smo5Sheet& sheet) {
    const Smo5Origin& origin = Smo5BlockOrigin(sheet.Block);
    const long double column = static_cast<long double>(sheet.Column);
    const long double row = static_cast<long double>(sheet.Row);
    const long double north = NorthEdge(origin, row);
    const long double east = EastEdge(origin, column);
    const FramePoint sw = Smo5SouthWest(sheet);
    const long double south = sw.X;
    const long double west = sw.Y;

    Frame frame;
    frame.Sw = sw;
    frame.Nw = {west, north};
    frame.Ne = {east, north};
    frame.Se = {east, south};
    frame.WestMid = {west, north + 1000.0L};
    frame.NorthMid = {east + 1250.0L, north};
    frame.EastMid = {east, north + 1000.0L};
    frame.SouthMid = {east + 1250.0L, south};
    frame.Centre = {east + 1250.0L, north + 1000.0L};
    return frame;
}

std::string Smo5SheetName(const Smo5Sheet& sheet) {
    std::string name(Smo5TownName(sheet.Block));
    name += ' ';
    name += static_cast<char>('0' + sheet.Column);
    name += '-';
    name += static_cast<char>('0' + sheet.Row);
    return name;
}

} // namespace mapsheets
