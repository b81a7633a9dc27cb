/*
 * Computes how much of a sheet a given area covers and how much of the area the sheet holds. Make
 * checks the vertices against the reach, then the constructor cuts the edges into short pieces, so
 * that an edge straight in its own system follows its curve in another. The area in each system is
 * built on first use and kept, so even the accessors change the object. SharesOf works in the
 * system where the sheet has straight edges, so the area is converted and the sheet is not.
 */
#include "mapsheets/sheet_area.h"

#include "geodesy/official/tm33.h"
#include "mapsheets/sheet_points.h"
#include "mapsheets/sheet_ring.h"
#include "support/program_error.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace mapsheets {
namespace {

// S-JTSK input must lie in the quadrant of the map series before it is taken anywhere: the
// way back is not asked about points thousands of kilometres off.
constexpr PlaneBox SjtskPlane{300000.0L, 1100000.0L, 800000.0L, 1400000.0L};

// Widening of Extent: some 10 m.
constexpr long double ExtentMargin = 1e-4L; // degrees

// ETRS89 vertices are in degrees, so EdgeMetres must be told which measure applies; the cutting
// then goes by metres in either system.
long double MetresBetween(const PlaneVertex& p, const PlaneVertex& q, AreaSystem system) {
    return EdgeMetres(p, q, system == AreaSystem::Sjtsk ? AreaMeasure::Plane : AreaMeasure::Degrees);
}

// Each edge cut into ceil(length / RingPieceLength) equal pieces in the given system.
std::vector<AreaPolygon> Densified(const std::vector<AreaPolygon>& polygons, AreaSystem system) {
    std::vector<AreaPolygon> densified;
    for (const AreaPolygon& polygon : polygons) {
        AreaPolygon cut;
        for (const Ring& ring : polygon.Rings) {
            Ring dense;
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const PlaneVertex& p = ring[i];
                const PlaneVertex& q = ring[(i + 1) % ring.size()];
                // An edge of 2.5 piece lengths gives 3 pieces: p, then points at t = 1/3 and 2/3.
                // Its end q is not added here, as it starts the next edge.
                const long double pieces = fmaxl(1.0L, ceill(MetresBetween(p, q, system) / RingPieceLength));
                dense.push_back(p);
                for (long double k = 1.0L; k < pieces; k += 1.0L) {
                    const long double t = k / pieces;
                    dense.push_back({p.U + t * (q.U - p.U), p.V + t * (q.V - p.V)});
                }
            }
            cut.Rings.push_back(std::move(dense));
        }
        densified.push_back(std::move(cut));
    }
    return densified;
}

template <typename Convert>
std::vector<AreaPolygon> Converted(const std::vector<AreaPolygon>& polygons, Convert convert) {
    // Works on a copy, so the source keeps its coordinates and the result has the same rings in
    // the same order.
    std::vector<AreaPolygon> converted = polygons;
    for (AreaPolygon& polygon : converted) {
        for (Ring& ring : polygon.Rings) {
            for (PlaneVertex& p : ring) {
                p = convert(p);
            }
        }
    }
    return converted;
}

PlaneVertex Etrs89OfSjtsk(const geodesy::OfficialGrids& grids, const PlaneVertex& p) {
    // U is S-JTSK's Y and V its X, hence the swap.
    const LonLat back = SheetPointToEtrs89(grids, {.X = p.V, .Y = p.U});
    return {back.Longitude, back.Latitude};
}

bool Within(const PlaneVertex& p, const LonLatBox& box) {
    // Edges count as inside. A NaN coordinate fails the comparisons and so counts as outside.
    return box.West <= p.U && p.U <= box.East && box.South <= p.V && p.V <= box.North;
}

bool Within(const PlaneVertex& p, const PlaneBox& box) {
    return box.MinU <= p.U && p.U <= box.MaxU && box.MinV <= p.V && p.V <= box.MaxV;
}

bool Convex(const Ring& ring) {
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
        // Any right turn fails, so a clockwise ring is refused as well; three vertices in line
        // give zero and pass.
        if (Orientation(ring[i], ring[(i + 1) % n], ring[(i + 2) % n]) < 0.0L) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<Ring> SjtskPieces(const std::vector<geodesy::PlanePoint>& outline) {
    // The outline runs clockwise with north up; counter-clockwise it is.
    Ring ring;
    // Y, X is the map's east, north turned by half a turn, which keeps the sense of rotation, so
    // reversing the order is enough.
    for (auto p = outline.rbegin(); p != outline.rend(); ++p) {
        ring.push_back({p->Y, p->X});
    }
    if (ring.size() == 4) {
        return {ring};
    }
    if (ring.size() == 6) {
        // Two quadrilaterals on either side of a diagonal joining opposite vertices: the one
        // along the frames' common edge always gives two convex ones.
        for (std::size_t k = 0; k < 3; ++k) {
            // The diagonal joins vertices 0 and 3, then 1 and 4, then 2 and 5. Both pieces contain
            // its two ends and keep the ring's sense, as Convex requires.
            Ring first{ring[k], ring[k + 1], ring[k + 2], ring[k + 3]};
            Ring second{ring[k + 3], ring[(k + 4) % 6], ring[(k + 5) % 6], ring[k]};
            if (Convex(first) && Convex(second)) {
                return {first, second};
            }
        }
    }
    throw support::ProgramError("a sheet's outline of " + std::to_string(ring.size()) +
                                " vertices is not made of convex quadrilaterals");
}

std::variant<SheetArea, AreaFault> SheetArea::Make(GivenArea area,
                                                   std::span<const std::string> labels,
                                                   const LonLatBox& reach,
                                                   const geodesy::OfficialGrids& grids) {
    for (std::size_t k = 0; k < area.Polygons.size(); ++k) {
        for (const Ring& ring : area.Polygons[k].Rings) {
            for (const PlaneVertex& p : ring) {
                // For S-JTSK the order of the two tests matters: a vertex outside SjtskPlane is
                // refused before it is converted.
                const bool inReach =
                    area.System == AreaSystem::Etrs89
                        ? Within(p, reach)
                        : Within(p, SjtskPlane) && Within(Etrs89OfSjtsk(grids, p), reach);
                if (!inReach) {
                    // Labels run parallel to the polygons, so there must be one for each. The
                    // vertex is reported in the area's own system.
                    return AreaFault{labels[k] + " reaches outside the sheet index", p};
                }
            }
        }
    }
    return SheetArea(std::move(area), grids);
}

// The edges are cut from given_, since area is already moved from; given_ must therefore stay
// declared before densified_. The grids are kept by pointer and must outlive this object.
SheetArea::SheetArea(GivenArea area, const geodesy::OfficialGrids& grids)
    : given_(std::move(area)), densified_(Densified(given_.Polygons, given_.System)),
      grids_(&grids) {}

const std::vector<AreaPolygon>& SheetArea::Etrs89Polygons() {
    // ETRS89 input is returned as given, without the cut vertices; only S-JTSK input is converted
    // and kept.
    if (given_.System == AreaSystem::Etrs89) {
        return given_.Polygons;
    }
    if (!etrs89Polygons_) {
        etrs89Polygons_ = Converted(densified_, [this](const PlaneVertex& p) {
            return Etrs89OfSjtsk(*grids_, p);
        });
    }
    return *etrs89Polygons_;
}

AreaInSystem& SheetArea::Sjtsk() {
    if (!sjtsk_) {
        if (given_.System == AreaSystem::Sjtsk) {
            // In the area's own system its edges are already straight, so the uncut polygons
            // serve.
            sjtsk_.emplace(given_.Polygons, AreaMeasure::Plane);
        } else {
            sjtsk_.emplace(Converted(densified_,
                                     [this](const PlaneVertex& p) {
                                         const SheetPlane plane = SheetPointToSjtsk(
                                             *grids_, {.Latitude = p.V, .Longitude = p.U});
                                         return PlaneVertex{plane.Plane.Y, plane.Plane.X};
                                     }),
                           AreaMeasure::Plane);
        }
    }
    return *sjtsk_;
}

AreaInSystem& SheetArea::Etrs89() {
    if (!etrs89_) {
        etrs89_.emplace(Etrs89Polygons(), AreaMeasure::Degrees);
    }
    return *etrs89_;
}

AreaInSystem& SheetArea::Tm33() {
    if (!tm33_) {
        // The TM33 image of ETRS89 edges cut for another system: the given ones cut here, or
        // the S-JTSK ones cut and taken back.
        const std::vector<AreaPolygon>& lonLat =
            given_.System == AreaSystem::Etrs89 ? densified_ : Etrs89Polygons();
        tm33_.emplace(Converted(lonLat,
                                [](const PlaneVertex& p) {
                                    const geodesy::Tm33Point tm = geodesy::Etrs89ToTm33(
                                        {.Latitude = p.V, .Longitude = p.U});
                                    return PlaneVertex{tm.E, tm.N};
                                }),
                      AreaMeasure::Plane);
    }
    return *tm33_;
}

LonLatBox SheetArea::Extent() {
    const PlaneBox box = Etrs89().Box();
    return {box.MinU - ExtentMargin, box.MaxU + ExtentMargin, box.MinV - ExtentMargin,
            box.MaxV + ExtentMargin};
}

std::optional<SheetShares> SheetArea::SharesIn(AreaInSystem& system, std::span<const Ring> pieces) {
    const AreaOverlap overlap = system.With(pieces);
    // Without a shared interior there is no result at all, rather than two zero shares.
    if (!overlap.SharesInterior) {
        return std::nullopt;
    }
    // First the share of the sheet, then that of the area: an overlap of 4 with a sheet of 16 and
    // an area of 8 gives 0.25 and 0.5. The clamp keeps rounding from pushing a share past 0 or 1.
    return SheetShares{std::clamp(overlap.Shared / overlap.SheetArea, 0.0L, 1.0L),
                       std::clamp(overlap.Shared / system.Total(), 0.0L, 1.0L)};
}

std::optional<SheetShares> SheetArea::SharesOf(const NamedSheet& sheet) {
    // A merged sheet's outline can have a bend inward where the frames join, so it is split into
    // convex pieces first.
    const std::vector<Ring> pieces = SjtskPieces(sheet.Outline);
    return SharesIn(Sjtsk(), pieces);
}

std::optional<SheetShares> SheetArea::SharesOf(const ZtmSjtskSheet& sheet) {
    const SjtskRectangle f = ZtmSjtskFrame(sheet);
    // U grows westward and V southward, so EastY and NorthX are the minima.
    const Ring piece = BoxRing({f.EastY, f.WestY, f.NorthX, f.SouthX});
    return SharesIn(Sjtsk(), {&piece, 1});
}

std::optional<SheetShares> SheetArea::SharesOf(const ZtmEtrs89Sheet& sheet) {
    const LonLatBox f = ZtmEtrs89Frame(sheet);
    // Bounded by meridians and parallels, the sheet is an exact box in degrees.
    const Ring piece = BoxRing({f.West, f.East, f.South, f.North});
    return SharesIn(Etrs89(), {&piece, 1});
}

std::optional<SheetShares> SheetArea::SharesOf(const Tm33Tile& tile) {
    const Tm33Rectangle f = Tm33TileFrame(tile);
    // E grows eastward and N northward, so here, unlike in S-JTSK, west and south are the minima.
    const Ring piece = BoxRing({f.WestE, f.EastE, f.SouthN, f.NorthN});
    return SharesIn(Tm33(), {&piece, 1});
}

} // namespace mapsheets
