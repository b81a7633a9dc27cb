#pragma once
// Points for the differential test of the sheet search: random points, points at and around
// the edges and corners of the sheets of every series, and values that are no ordinary
// coordinates.
#include "mapsheets/sheet_frame.h"

#include <cstdint>
#include <vector>

namespace mapsheets::testing {

// How densely one ZM series is sampled. Each sheet has 8 base points, its corners and edge
// midpoints, and each base point 31 offsets: the point itself, and the point moved by t,
// t (1 - 1e-6), t (1 + 1e-6), 1.5 t and 2 t (t the series' edge tolerance) along +X, -X, +Y,
// -Y and both ways along its outward direction. The outward direction of an edge midpoint is
// the edge's outward normal; that of a corner is the one in which both edge lines through the
// corner move away at the same rate, so that a point t (1 - 1e-6) along it is just accepted
// and lies furthest outside the sheet.
struct ZmSampling {
    int SheetStride;    // every n-th sheet in search order
    int BasesPerSheet;  // base points per sheet, 8 for all
    int OffsetsPerBase; // offsets per base point, 31 for all
};

struct DiffPlan {
    int UniformPoints;        // uniform over Y 400 000-950 000 m, X 930 000-1 250 000 m
    int WidePoints;           // uniform over Y and X from -3e6 to 3e6 m
    ZmSampling Zm[5];         // series 1 to 5
    int MergedPointsPerSheet; // around each merged 1:10 000 sheet, besides its centre
    // At the corners and edge midpoints of random sheets of every block, each coordinate at
    // the edge moved by 0, +-0.2, +-0.25 or +-0.3 m and then maybe by one ulp either way.
    int Smo5PointsPerBlock;
    std::uint64_t Seed;
};

// Every point the plan asks for, and NaN, infinite, huge, tiny and zero coordinates, in a
// shuffled order (so that points on many and on few sheets follow each other).
std::vector<PlanePoint> DiffPoints(const DiffPlan& plan);

} // namespace mapsheets::testing
