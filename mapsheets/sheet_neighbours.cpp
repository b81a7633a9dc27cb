#include "mapsheets/sheet_neighbours.h"

#include <algorithm>
#include <cstddef>

namespace mapsheets {

namespace {

// The point at (east, north) in widths and heights of the quadrilateral from its south-west
// corner: bilinear between the corners, continued beyond them.
PlanePoint AtPlace(const Frame& q, long double east, long double north) {
    const long double southX = q.Sw.X + east * (q.Se.X - q.Sw.X);
    const long double southY = q.Sw.Y + east * (q.Se.Y - q.Sw.Y);
    const long double northX = q.Nw.X + east * (q.Ne.X - q.Nw.X);
    const long double northY = q.Nw.Y + east * (q.Ne.Y - q.Nw.Y);
    return {.X = southX + north * (northX - southX), .Y = southY + north * (northY - southY)};
}

// The places of the ring around a sheet of columns x rows places, as (column, row) from the
// north-west place of the sheet, clockwise from the north-west corner.
struct Place {
    int Column; // -1 west of the sheet ... columns east of it
    int Row;    // -1 north of the sheet ... rows south of it
};

std::vector<Place> RingPlaces(int columns, int rows) {
    std::vector<Place> ring;
    for (int c = -1; c <= columns; ++c) {
        ring.push_back({c, -1});
    }
    for (int r = 0; r <= rows; ++r) {
        ring.push_back({columns, r});
    }
    for (int c = columns - 1; c >= -1; --c) {
        ring.push_back({c, rows});
    }
    for (int r = rows - 1; r >= 0; --r) {
        ring.push_back({-1, r});
    }
    return ring;
}

// Where a vertex of `outline` stands in it; the outline's size when it is not there.
std::size_t IndexIn(const std::vector<PlanePoint>& outline, const PlanePoint& vertex) {
    const auto at = std::find_if(outline.begin(), outline.end(), [&](const PlanePoint& p) {
        return p.X == vertex.X && p.Y == vertex.Y;
    });
    return static_cast<std::size_t>(at - outline.begin());
}

} // namespace

std::vector<Neighbour> NeighboursAround(const Frame& corners, int columns, int rows,
                                        std::string_view ownName, const SheetNameAt& sheetAt) {
    struct Met {
        Neighbour Sheet;
        int Places;
    };
    std::vector<Met> met;
    for (const Place& place : RingPlaces(columns, rows)) {
        const long double east = (place.Column + 0.5L) / columns;
        const long double north = 1.0L - (place.Row + 0.5L) / rows;
        std::optional<std::string> name = sheetAt(AtPlace(corners, east, north));
        if (!name || *name == ownName) {
            continue;
        }
        const auto same = std::find_if(met.begin(), met.end(),
                                       [&](const Met& m) { return m.Sheet.Name == *name; });
        if (same == met.end()) {
            met.push_back({{std::move(*name), east, north}, 1});
        } else {
            same->Sheet.East += east;
            same->Sheet.North += north;
            ++same->Places;
        }
    }
    std::vector<Neighbour> neighbours;
    for (Met& m : met) {
        m.Sheet.East /= m.Places;
        m.Sheet.North /= m.Places;
        neighbours.push_back(std::move(m.Sheet));
    }
    return neighbours;
}

std::vector<Neighbour> NeighbourSheets(const NamedSheet& sheet) {
    // A merged sheet's outline runs clockwise from Sw with the partners' common corners between
    // its outer corners: one on the north edge of two sheets side by side, one on the west edge
    // of two sheets one above the other.
    const std::size_t nw = IndexIn(sheet.Outline, sheet.Corners.Nw);
    const std::size_t ne = IndexIn(sheet.Outline, sheet.Corners.Ne);
    const int rows = nw < sheet.Outline.size() ? static_cast<int>(nw) : 1;
    const int columns = ne < sheet.Outline.size() && ne > nw ? static_cast<int>(ne - nw) : 1;
    reclist found;
    return NeighboursAround(sheet.Corners, columns, rows, sheet.Name,
                            [&](const PlanePoint& point) -> std::optional<std::string> {
                                FindSeriesSheets(sheet.Series, point, found);
                                if (found.Count == 0) {
                                    return std::nullopt;
                                }
                                return IndexSheetName(found.Names[0]);
                            });
}

Frame FrameOf(const SjtskRectangle& r) {
    Frame frame{.Sw = {.X = r.SouthX, .Y = r.WestY},
                .Nw = {.X = r.NorthX, .Y = r.WestY},
                .Ne = {.X = r.NorthX, .Y = r.EastY},
                .Se = {.X = r.SouthX, .Y = r.EastY}};
    UpdateEdgeMidpoints(frame);
    return frame;
}

std::vector<Neighbour> ZtmSjtskNeighbours(const ZtmSjtskSheet& sheet) {
    return NeighboursAround(FrameOf(ZtmSjtskFrame(sheet)), 1, 1, ZtmSjtskCode(sheet),
                            [level = sheet.Level](const PlanePoint& point) {
                                const auto at = ZtmSjtskSheetAt(level, point);
                                return at ? std::optional(ZtmSjtskCode(*at)) : std::nullopt;
                            });
}

} // namespace mapsheets
