/*
 * Joins the frames of two neighbouring sheets by finding the whole edge they share, trying the
 * four possible relative positions in turn. The first that fits sets the outer corners and a
 * six-vertex outline, after which the edge midpoints are updated from the new corners.
 */
#include "mapsheets/merged_outline.h"

#include <cmath>

namespace mapsheets {

namespace {

constexpr long double SameCorner = 0.001L; // metres

// The tolerance holds for X and Y separately: corners 0.8 mm apart in both still meet, though
// their distance is 1.13 mm.
bool Meets(const FramePoint& p, const FramePoint& q) {
    return fabsl(p.X - q.X) <= SameCorner && fabsl(p.Y - q.Y) <= SameCorner;
}

bool WestOf(const Frame& west, const Frame& east) {
    return Meets(west.Ne, east.Nw) && Meets(west.Se, east.Sw);
}

bool NorthOf(const Frame& north, const Frame& south) {
    return Meets(north.Sw, south.Nw) && Meets(north.Se, south.Ne);
}

void JoinSideBySide(NamedSheet& sheet, const Frame& west, const Frame& east) {
    sheet.Corners.Sw = west.Sw;
    sheet.Corners.Nw = west.Nw;
    sheet.Corners.Ne = east.Ne;
    sheet.Corners.Se = east.Se;
    sheet.Outline = {west.Sw, west.Nw, east.Nw, east.Ne, east.Se, east.Sw};
}

void JoinOneAboveTheOther(NamedSheet& sheet, const Frame& north, const Frame& south) {
    sheet.Corners.Sw = south.Sw;
    sheet.Corners.Nw = north.Nw;
    sheet.Corners.Ne = north.Ne;
    sheet.Corners.Se = south.Se;
    sheet.Outline = {south.Sw, north.Sw, north.Nw, north.Ne, north.Se, south.Se};
}

} // namespace

bool SetMergedOutline(NamedSheet& sheet, const Frame& own, const Frame& partner) {
    const Frame corners = sheet.Corners;
    // Clears the centre too, which the joins leave alone; the saved corners come back if no
    // position fits.
    sheet.Corners = Frame{};
    if (WestOf(own, partner)) {
        JoinSideBySide(sheet, own, partner);
    } else if (WestOf(partner, own)) {
        JoinSideBySide(sheet, partner, own);
    } else if (NorthOf(own, partner)) {
        JoinOneAboveTheOther(sheet, own, partner);
    } else if (NorthOf(partner, own)) {
        JoinOneAboveTheOther(sheet, partner, own);
    } else {
        sheet.Corners = corners;
        return false;
    }
    UpdateEdgeMidpoints(sheet.Corners);
    return true;
}

} // namespace mapsheets
