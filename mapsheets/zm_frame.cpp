#include "mapsheets/zm_frame.h"

#include "mapsheets/zm_corner_table.h"

namespace mapsheets {

namespace {

FramePoint GridNode(int row, int column) {
    return {ZmCornerTable.Y(row, column), ZmCornerTable.X(row, column)};
}

Frame Zm200Frame(int n200) {
    const int row = n200 / 10;
    const int column = n200 % 10;
    Frame frame;
    frame.Nw = GridNode(row, column);
    frame.Ne = GridNode(row, column + 1);
    frame.Sw = GridNode(row + 1, column);
    frame.Se = GridNode(row + 1, column + 1);
    UpdateEdgeMidpoints(frame);
    return frame;
}

void Quarter(Frame& frame, int q) {
    SelectQuadrant(frame, q);
    UpdateEdgeMidpoints(frame);
}

// p + m * (q - p) * 0.2, coordinate by coordinate, in that order.
FramePoint FifthStep(const FramePoint& p, const FramePoint& q, int m) {
    const long double steps = static_cast<long double>(m);
    return {p.Y + steps * (q.Y - p.Y) * 0.2L, p.X + steps * (q.X - p.X) * 0.2L};
}

// Keeps cell `cell` (1 to 25, by rows from the north-west) of the 5 x 5 split: the west and
// east edges are cut in five, and each line joining matching cuts is cut in five again.
void KeepZm10Cell(Frame& frame, int cell) {
    const int i = (cell - 1) / 5; // row from the north
    const int j = (cell - 1) % 5; // column from the west
    const FramePoint upperWest = FifthStep(frame.Nw, frame.Sw, i);
    const FramePoint lowerWest = FifthStep(frame.Nw, frame.Sw, i + 1);
    const FramePoint upperEast = FifthStep(frame.Ne, frame.Se, i);
    const FramePoint lowerEast = FifthStep(frame.Ne, frame.Se, i + 1);
    frame.Nw = FifthStep(upperWest, upperEast, j);
    frame.Ne = FifthStep(upperWest, upperEast, j + 1);
    frame.Sw = FifthStep(lowerWest, lowerEast, j);
    frame.Se = FifthStep(lowerWest, lowerEast, j + 1);
    UpdateEdgeMidpoints(frame);
}

} // namespace

Frame ComputeZmFrame(const ZmSheetNumber& number, MapSeries series) {
    Frame frame = Zm200Frame(number.N200);
    if (series == Zm200) {
        return frame;
    }
    Quarter(frame, number.Q100);
    if (series == Zm100) {
        return frame;
    }
    Quarter(frame, number.Q50);
    if (series == Zm50) {
        return frame;
    }
    if (series == Zm25) {
        Quarter(frame, number.Last);
    } else {
        KeepZm10Cell(frame, number.Last);
    }
    return frame;
}

} // namespace mapsheets
