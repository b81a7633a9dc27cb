#pragma once
// The axis-parallel box of a sheet's four corners, and whether a point lies in it widened.
#include "mapsheets/sheet_frame.h"

namespace mapsheets {

struct CornerBox {
    long double MinX, MaxX; // metres, southward
    long double MinY, MaxY; // metres, westward
};

// The smallest box holding Sw, Nw, Ne and Se (the midpoints and the centre are not read).
CornerBox CornerBoxOf(const Frame& frame);

// Whether the point (Y, X) lies in `box` widened by `margin` metres on every side, edges
// included. False when X or Y is NaN.
inline bool HoldsWidened(const CornerBox& box, long double margin, long double X, long double Y) {
    return X >= box.MinX - margin && X <= box.MaxX + margin && Y >= box.MinY - margin &&
           Y <= box.MaxY + margin;
}

} // namespace mapsheets
