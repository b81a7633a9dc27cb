#include "mapsheets/sheet_ring.h"

#include "elementary/hypot.h"
#include "geodesy/official/tm33.h"

#include <array>
#include <cmath>

namespace mapsheets {

namespace {

// A point of the plane a ring is cut in: TM33 (E, N) or longitude and latitude.
struct CutPoint {
    long double A, B;
};

// The corners south-west, south-east, north-east, north-west, each edge from one to the next
// cut into `pieces` equal parts, and the south-west corner again.
std::vector<CutPoint> CutRing(const std::array<CutPoint, 4>& corners,
                              const std::array<int, 4>& pieces) {
    std::vector<CutPoint> ring;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const CutPoint& from = corners[k];
        const CutPoint& to = corners[(k + 1) % corners.size()];
        const auto count = static_cast<long double>(pieces[k]);
        for (int i = 0; i < pieces[k]; ++i) {
            const long double t = static_cast<long double>(i) / count;
            ring.push_back({from.A + t * (to.A - from.A), from.B + t * (to.B - from.B)});
        }
    }
    ring.push_back(corners[0]);
    return ring;
}

// The outline counter-clockwise and closed, each edge cut into ceil(length / RingPieceLength)
// equal pieces.
std::vector<geodesy::PlanePoint> DensifiedRing(const std::vector<geodesy::PlanePoint>& outline) {
    std::vector<geodesy::PlanePoint> ring;
    const std::size_t n = outline.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Counter-clockwise: from vertex k back to vertex k - 1 of the clockwise outline.
        const geodesy::PlanePoint& from = outline[(n - k) % n];
        const geodesy::PlanePoint& to = outline[n - 1 - k];
        const long double length = elementary::Hypot(to.Y - from.Y, to.X - from.X);
        const long double pieces = fmaxl(1.0L, ceill(length / RingPieceLength));
        const auto count = static_cast<int>(pieces);
        for (int i = 0; i < count; ++i) {
            const long double t = static_cast<long double>(i) / pieces;
            ring.push_back({.X = from.X + t * (to.X - from.X), .Y = from.Y + t * (to.Y - from.Y)});
        }
    }
    ring.push_back(outline[0]);
    return ring;
}

} // namespace

std::vector<LonLat> OutlineRing(const std::vector<geodesy::PlanePoint>& outline,
                                const geodesy::OfficialGrids& grids) {
    std::vector<LonLat> ring;
    for (const geodesy::PlanePoint& point : DensifiedRing(outline)) {
        ring.push_back(SheetPointToEtrs89(grids, point));
    }
    return ring;
}

std::vector<LonLat> ZtmSjtskRing(const ZtmSjtskSheet& sheet, const geodesy::OfficialGrids& grids) {
    const SjtskRectangle f = ZtmSjtskFrame(sheet);
    const std::vector<geodesy::PlanePoint> outline = {{.X = f.SouthX, .Y = f.WestY},
                                                      {.X = f.NorthX, .Y = f.WestY},
                                                      {.X = f.NorthX, .Y = f.EastY},
                                                      {.X = f.SouthX, .Y = f.EastY}};
    return OutlineRing(outline, grids);
}

std::vector<LonLat> ZtmEtrs89Ring(const ZtmEtrs89Sheet& sheet) {
    const LonLatBox f = ZtmEtrs89Frame(sheet);
    // Every sheet is a whole number of arc minutes each way: whole numbers of pieces.
    const auto piecesOf = [](long double degrees) {
        return static_cast<int>(roundl(degrees * 60.0L / Etrs89RingPieceMinutes));
    };
    const int across = piecesOf(f.East - f.West);
    const int up = piecesOf(f.North - f.South);
    std::vector<LonLat> ring;
    for (const CutPoint& p :
         CutRing({{{f.West, f.South}, {f.East, f.South}, {f.East, f.North}, {f.West, f.North}}},
                 {across, up, across, up})) {
        ring.push_back({p.A, p.B, true});
    }
    return ring;
}

std::vector<LonLat> Tm33TileRing(const Tm33Tile& tile) {
    const Tm33Rectangle f = Tm33TileFrame(tile);
    const auto pieces = static_cast<int>(ceill((f.EastE - f.WestE) / RingPieceLength));
    std::vector<LonLat> ring;
    for (const CutPoint& p : CutRing(
             {{{f.WestE, f.SouthN}, {f.EastE, f.SouthN}, {f.EastE, f.NorthN}, {f.WestE, f.NorthN}}},
             {pieces, pieces, pieces, pieces})) {
        const geodesy::Etrs89Position position = geodesy::Tm33ToEtrs89({p.A, p.B});
        ring.push_back({position.Longitude, position.Latitude, true});
    }
    return ring;
}

} // namespace mapsheets
