/*
 * Builds a reproducible list of plane points crowded where sheet lookups are most likely to
 * disagree: at sheet corners and edges, at the tolerance around them, and at extreme
 * floating-point values. DiffPoints passes one seeded generator through the groups in turn, each
 * appending to the same vector, and shuffles the result. Because the generator is shared, a draw
 * added or removed in one group changes the random points of the groups after it. The plan sets
 * how densely each group samples.
 */
#include "diff_points.h"

#include "mapsheets/merged_sheet_pairs.h"
#include "mapsheets/smo5_block_table.h"
#include "mapsheets/smo5_sheet.h"
#include "mapsheets/zm_series_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

namespace mapsheets::testing {

namespace {

using Random = std::mt19937_64;

// Uniform in [0, 1) with all 64 bits of the significand random.
long double Unit(Random& random) {
    // The largest draw, 2^64 - 1, stays below 1 only because long double has a 64-bit significand;
    // a double would round it up to 1.
    return static_cast<long double>(random()) * 0x1p-64L;
}

long double Between(Random& random, long double low, long double high) {
    return low + Unit(random) * (high - low);
}

// `count` distinct indices below `size` (all of them when count >= size).
std::vector<int> Pick(Random& random, int size, int count) {
    // The whole range is shuffled and then cut, so indices never repeat and the generator advances
    // alike for any count. A count must not be negative: resize would take it as a huge size.
    std::vector<int> all(size);
    std::iota(all.begin(), all.end(), 0);
    std::shuffle(all.begin(), all.end(), random);
    all.resize(std::min(size, count));
    return all;
}

// A place on a frame's outline and the way out of the sheet from it. Outward has unit length at an
// edge midpoint but is longer at a corner, about 1.41 for a right angle.
struct EdgeBase {
    PlanePoint Base;
    PlanePoint Outward; // metres per metre
};

PlanePoint Mean(const PlanePoint& a, const PlanePoint& b) {
    return {(a.X + b.X) * 0.5L, (a.Y + b.Y) * 0.5L};
}

// Unit normal of the edge a-b pointing away from `inside`.
PlanePoint OutwardNormal(const PlanePoint& a, const PlanePoint& b, const PlanePoint& inside) {
    const long double dX = b.X - a.X;
    const long double dY = b.Y - a.Y;
    const long double length = sqrtl(dX * dX + dY * dY);
    // The edge turned by a quarter; a and b must differ, or the length is zero. For a = (0, 0), b
    // = (10, 0) and inside = (5, 5) this gives (0, 1), whose product with mid - inside = (0, -5)
    // is negative, so it is flipped to (0, -1).
    PlanePoint n{-dY / length, dX / length};
    const PlanePoint mid = Mean(a, b);
    if (n.X * (mid.X - inside.X) + n.Y * (mid.Y - inside.Y) < 0.0L) {
        n = {-n.X, -n.Y};
    }
    return n;
}

// Corners first (each with its two neighbours), then the edge midpoints.
std::vector<EdgeBase> EdgeBases(const Frame& f) {
    const PlanePoint centre{(f.Sw.X + f.Nw.X + f.Ne.X + f.Se.X) / 4.0L,
                            (f.Sw.Y + f.Nw.Y + f.Ne.Y + f.Se.Y) / 4.0L};
    // Neighbours in the ring share an edge; (k + 3) % 4 is the previous corner without going below
    // zero.
    const std::array<PlanePoint, 4> ring = {f.Sw, f.Nw, f.Ne, f.Se};
    std::vector<EdgeBase> bases;
    for (std::size_t k = 0; k < 4; ++k) {
        const PlanePoint& corner = ring[k];
        const PlanePoint n1 = OutwardNormal(ring[(k + 3) % 4], corner, centre);
        const PlanePoint n2 = OutwardNormal(corner, ring[(k + 1) % 4], centre);
        // w with w . n1 = w . n2 = 1: both edge lines one metre away.
        const long double c = n1.X * n2.X + n1.Y * n2.Y;
        // With w = (n1 + n2) / (1 + c), w . n1 = (1 + c) / (1 + c) = 1, and the same for n2. At a
        // right angle c = 0 and w is simply n1 + n2, so moving by the tolerance along w puts the
        // point that far outside both edges at once.
        bases.push_back({{corner.X, corner.Y}, {(n1.X + n2.X) / (1 + c), (n1.Y + n2.Y) / (1 + c)}});
    }
    for (std::size_t k = 0; k < 4; ++k) {
        const PlanePoint& a = ring[k];
        const PlanePoint& b = ring[(k + 1) % 4];
        bases.push_back({Mean(a, b), OutwardNormal(a, b, centre)});
    }
    return bases;
}

// The base itself plus 5 distances in 6 directions; it has to follow the array sizes in Offset.
constexpr int OffsetsPerBase = 31;

// Decodes k from 0 to 30: zero is the base, otherwise k - 1 holds the direction times 5 plus the
// distance. For k = 13, 12 % 5 = 2 picks the distance just beyond the tolerance and 12 / 5 = 2 the
// direction +Y.
PlanePoint Offset(const EdgeBase& base, long double tolerance, int k) {
    if (k == 0) {
        return base.Base;
    }
    // On the tolerance, a millionth inside and outside it, then clearly beyond, so that a slightly
    // different limit or comparison shows.
    const std::array<long double, 5> distances = {tolerance, tolerance * (1 - 1e-6L),
                                                  tolerance * (1 + 1e-6L), tolerance * 1.5L,
                                                  tolerance * 2};
    const std::array<PlanePoint, 6> directions = {
        PlanePoint{1, 0}, {-1, 0},      {0, 1},
        {0, -1},          base.Outward, {-base.Outward.X, -base.Outward.Y}};
    const long double d = distances[(k - 1) % 5];
    const PlanePoint& u = directions[(k - 1) / 5];
    return {base.Base.X + d * u.X, base.Base.Y + d * u.Y};
}

// Offsets are picked afresh for each chosen base, so the bases of one sheet are tried at different
// places. Asking for 8 bases and 31 offsets or more gives the full 248 points.
void AddSheetPoints(const Frame& frame, long double tolerance, int bases, int offsets,
                    Random& random, std::vector<PlanePoint>& points) {
    const std::vector<EdgeBase> all = EdgeBases(frame);
    for (int b : Pick(random, static_cast<int>(all.size()), bases)) {
        for (int k : Pick(random, OffsetsPerBase, offsets)) {
            points.push_back(Offset(all[b], tolerance, k));
        }
    }
}

long double ToleranceOf(MapSeries series) {
    return ScaleOf(series) * ZmEdgeTolerancePerScale;
}

void AddZmPoints(const DiffPlan& plan, Random& random, std::vector<PlanePoint>& points) {
    for (int s = Zm200; s <= Zm10; ++s) {
        const auto series = static_cast<MapSeries>(s);
        // The plan's entries are indexed by series value less one, so they must stand in the order
        // of the enumeration.
        const ZmSampling& sampling = plan.Zm[s - 1];
        const std::vector<ZmSheetNumber> sheets = ZmSheetsOf(series);
        // A stride of 1 takes each sheet and 3 takes sheets 0, 3, 6 and so on; 0 would never end.
        for (std::size_t k = 0; k < sheets.size(); k += sampling.SheetStride) {
            AddSheetPoints(ComputeZmFrame(sheets[k], series), ToleranceOf(series),
                           sampling.BasesPerSheet, sampling.OffsetsPerBase, random, points);
        }
    }
}

void AddMergedPoints(const DiffPlan& plan, Random& random, std::vector<PlanePoint>& points) {
    for (const MergedSheetPair& pair : MergedSheetPairs) {
        const Frame frame = ComputeZmFrame(ParseZm10Designation(pair.Sheet), Zm10);
        points.push_back({(frame.Sw.X + frame.Nw.X + frame.Ne.X + frame.Se.X) / 4.0L,
                          (frame.Sw.Y + frame.Nw.Y + frame.Ne.Y + frame.Se.Y) / 4.0L});
        // One index covers the 8 bases and their offsets, so no combination repeats within a
        // sheet. For k = 100, 100 / 31 = 3 is the fourth corner and 100 % 31 = 7 its offset.
        const int all = 8 * OffsetsPerBase;
        for (int k : Pick(random, all, plan.MergedPointsPerSheet)) {
            const EdgeBase base = EdgeBases(frame)[k / OffsetsPerBase];
            points.push_back(Offset(base, ToleranceOf(Zm10), k % OffsetsPerBase));
        }
    }
}

// An SMO-5 edge coordinate moved by 0, +-0.2, +-0.25 or +-0.3 m, then maybe by one ulp.
long double NearEdge(long double edge, Random& random) {
    constexpr std::array<long double, 7> shifts = {0, 0.2L, -0.2L, 0.25L, -0.25L, 0.3L, -0.3L};
    const long double value = edge + shifts[random() % shifts.size()];
    // A step of one ulp either way tells < from <= at the edge.
    switch (random() % 3) {
    case 0:
        return nextafterl(value, std::numeric_limits<long double>::infinity());
    case 1:
        return nextafterl(value, -std::numeric_limits<long double>::infinity());
    default:
        return value;
    }
}

void AddSmo5Points(const DiffPlan& plan, Random& random, std::vector<PlanePoint>& points) {
    for (int block = 1; block <= Smo5BlockCount; ++block) {
        for (int k = 0; k < plan.Smo5PointsPerBlock; ++k) {
            const int column = static_cast<int>(random() % 10);
            const int row = static_cast<int>(random() % 10);
            const Frame f = Smo5SheetFrame({block, column, row});
            // Sw holds the south and west edges, Ne the north and east ones.
            const long double edgeX = random() % 2 ? f.Sw.X : f.Ne.X;
            const long double edgeY = random() % 2 ? f.Sw.Y : f.Ne.Y;
            // A corner point has both coordinates near an edge; the other two kinds keep one at
            // the sheet's centre, so that a single edge decides.
            switch (random() % 3) {
            case 0: // corner
                points.push_back({NearEdge(edgeX, random), NearEdge(edgeY, random)});
                break;
            case 1: // north or south edge
                points.push_back({NearEdge(edgeX, random), f.Centre.Y});
                break;
            default: // west or east edge
                points.push_back({f.Centre.X, NearEdge(edgeY, random)});
                break;
            }
        }
    }
}

// The Y range comes before the X range in the parameters, although X is drawn first.
void AddUniformPoints(int count, long double lowY, long double highY, long double lowX,
                      long double highX, Random& random, std::vector<PlanePoint>& points) {
    for (int k = 0; k < count; ++k) {
        const long double X = Between(random, lowX, highX);
        points.push_back({X, Between(random, lowY, highY)});
    }
}

void AddSpecialPoints(std::vector<PlanePoint>& points) {
    using limits = std::numeric_limits<long double>;
    // NaN fails every ordered comparison, 1e4000 overflows when squared and 1e-4000 squared
    // vanishes. Each value is paired with an ordinary coordinate on either axis and with each
    // value of the list, itself included: 26 + 169 = 195 points.
    const std::array<long double, 13> values = {limits::quiet_NaN(),
                                                limits::infinity(),
                                                -limits::infinity(),
                                                1e4000L,
                                                -1e4000L,
                                                limits::max(),
                                                -limits::max(),
                                                limits::min(),
                                                limits::denorm_min(),
                                                0.0L,
                                                -0.0L,
                                                1e-4000L,
                                                -1e4931L};
    const PlanePoint prague{1055000.0L, 733750.0L};
    for (long double v : values) {
        points.push_back({v, prague.Y});
        points.push_back({prague.X, v});
        for (long double w : values) {
            points.push_back({v, w});
        }
    }
}

} // namespace

std::vector<PlanePoint> DiffPoints(const DiffPlan& plan) {
    Random random(plan.Seed);
    std::vector<PlanePoint> points;
    // The Y limits come first: Y from 400 to 950 km, X from 930 to 1250 km. The wide points below
    // reach 3000 km either side of the origin, negative coordinates included.
    AddUniformPoints(plan.UniformPoints, 400000.0L, 950000.0L, 930000.0L, 1250000.0L, random,
                     points);
    AddUniformPoints(plan.WidePoints, -3e6L, 3e6L, -3e6L, 3e6L, random, points);
    AddZmPoints(plan, random, points);
    AddMergedPoints(plan, random, points);
    AddSmo5Points(plan, random, points);
    AddSpecialPoints(points);
    // Mixes the groups, so that neighbours in the list are mostly unrelated places.
    std::shuffle(points.begin(), points.end(), random);
    return points;
}

} // namespace mapsheets::testing
