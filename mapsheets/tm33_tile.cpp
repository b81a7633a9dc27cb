/*
 * Converts between points on the TM33 plane, 2 km tiles, their text codes and longitude/latitude
 * boxes. A tile is just its south-west corner in whole kilometres, from which the frame, the code
 * and the extent are each derived on demand, so the functions share only constants. The search
 * over an area projects it to the plane, walks a generous block of tiles and keeps those whose own
 * extent overlaps the area.
 */
#include "mapsheets/tm33_tile.h"

#include "mapsheets/grid_cell.h"
#include "mapsheets/ztm_code_parts.h"

#include <algorithm>
#include <array>

namespace mapsheets {

namespace {

// TileKm and TileMetres give the same length in two units and must change together, as must each
// digit count and its limit: three digits of kilometres end at 1 000 000 m.
constexpr std::int32_t TileKm = 2;
constexpr long double TileMetres = 2000.0L;
constexpr std::int32_t EastDigits = 3;
constexpr std::int32_t NorthDigits = 4;
constexpr long double EastLimit = 1000000.0L;   // metres: E below 1 000 km has three digits
constexpr long double NorthLimit = 10000000.0L; // metres: N below 10 000 km has four digits
constexpr long double CentralMeridian = 15.0L;  // degrees east

// The limit is 10 to the power of `digits`, so three digits admit the even numbers 0 to 998.
bool IsTileKm(std::int32_t km, std::int32_t digits) {
    std::int32_t limit = 1;
    for (std::int32_t k = 0; k < digits; ++k) {
        limit *= 10;
    }
    return km >= 0 && km < limit && km % TileKm == 0;
}

} // namespace

std::optional<Tm33Tile> Tm33TileAt(const geodesy::Tm33Point& point) {
    // Written as a negated conjunction because every comparison with NaN is false, which sends NaN
    // to the empty result.
    if (!(point.E >= 0.0L && point.E < EastLimit && point.N >= 0.0L && point.N < NorthLimit)) {
        return std::nullopt;
    }
    // E 745 300 m is 372.65 tile widths, so 372 whole ones, giving EastKm 744.
    return Tm33Tile{WholeCells(point.E, TileMetres) * TileKm,
                    WholeCells(point.N, TileMetres) * TileKm};
}

Tm33Rectangle Tm33TileFrame(const Tm33Tile& tile) {
    const long double west = static_cast<long double>(tile.EastKm) * 1000.0L;
    const long double south = static_cast<long double>(tile.NorthKm) * 1000.0L;
    return {west, west + TileMetres, south, south + TileMetres};
}

std::string Tm33TileCode(const Tm33Tile& tile) {
    std::string code;
    AppendTm33TileCode(code, tile);
    return code;
}

void AppendTm33TileCode(std::string& text, const Tm33Tile& tile) {
    AppendNumber(text, tile.EastKm, EastDigits);
    text += '_';
    AppendNumber(text, tile.NorthKm, NorthDigits);
}

std::optional<Tm33Tile> ParseTm33TileCode(std::string_view code) {
    const std::optional<std::int32_t> east = ReadNumber(code, EastDigits);
    if (!east || !ReadWord(code, "_")) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> north = ReadNumber(code, NorthDigits);
    // Text left after the northing fails here, as does an odd number: "745_5534" has the right
    // form but names no tile.
    if (!north || !code.empty() || !IsTileKm(*east, EastDigits) || !IsTileKm(*north, NorthDigits)) {
        return std::nullopt;
    }
    return Tm33Tile{*east, *north};
}

LonLatBox Tm33TileExtent(const Tm33Tile& tile) {
    const Tm33Rectangle frame = Tm33TileFrame(tile);
    const std::array<geodesy::Etrs89Position, 4> corners = {
        geodesy::Tm33ToEtrs89({frame.WestE, frame.SouthN}),
        geodesy::Tm33ToEtrs89({frame.WestE, frame.NorthN}),
        geodesy::Tm33ToEtrs89({frame.EastE, frame.NorthN}),
        geodesy::Tm33ToEtrs89({frame.EastE, frame.SouthN})};
    // Starting from a real corner, not from zeros, keeps the minima and maxima within the tile.
    LonLatBox extent{corners[0].Longitude, corners[0].Longitude, corners[0].Latitude,
                     corners[0].Latitude};
    for (const geodesy::Etrs89Position& corner : corners) {
        extent.West = std::min(extent.West, corner.Longitude);
        extent.East = std::max(extent.East, corner.Longitude);
        extent.South = std::min(extent.South, corner.Latitude);
        extent.North = std::max(extent.North, corner.Latitude);
    }
    return extent;
}

// West must not exceed East, as std::clamp requires ordered bounds.
void ForEachTm33Tile(const LonLatBox& area, const std::function<void(const Tm33Tile&)>& visit) {
    // The area's easting and northing range: the eastings at its corners, the northings at its
    // north corners and on its south edge nearest the central meridian, where a parallel
    // dips lowest. One tile more on every side covers what rounding might move.
    const std::array<geodesy::Tm33Point, 5> bounds = {
        geodesy::Etrs89ToTm33({area.South, area.West}),
        geodesy::Etrs89ToTm33({area.North, area.West}),
        geodesy::Etrs89ToTm33({area.North, area.East}),
        geodesy::Etrs89ToTm33({area.South, area.East}),
        geodesy::Etrs89ToTm33({area.South, std::clamp(CentralMeridian, area.West, area.East)})};
    long double west = bounds[0].E, east = west, south = bounds[0].N, north = south;
    for (const geodesy::Tm33Point& p : bounds) {
        west = std::min(west, p.E);
        east = std::max(east, p.E);
        south = std::min(south, p.N);
        north = std::max(north, p.N);
    }
    // Raised to 0 because a negative start would fail IsTileKm at once and end the loop before any
    // tile was visited.
    const std::int32_t firstEast = std::max(0, (WholeCells(west, TileMetres) - 1) * TileKm);
    const std::int32_t lastEast = (WholeCells(east, TileMetres) + 1) * TileKm;
    const std::int32_t firstNorth = std::max(0, (WholeCells(south, TileMetres) - 1) * TileKm);
    const std::int32_t lastNorth = (WholeCells(north, TileMetres) + 1) * TileKm;
    // Both starts are even and the step is TileKm, so IsTileKm only ends the loop at the code's
    // upper limit.
    for (std::int32_t e = firstEast; e <= lastEast && IsTileKm(e, EastDigits); e += TileKm) {
        for (std::int32_t n = firstNorth; n <= lastNorth && IsTileKm(n, NorthDigits); n += TileKm) {
            const Tm33Tile tile{e, n};
            // The block is a rectangle on the plane, whereas the area is bounded by meridians and
            // parallels, so some tiles in it can miss the area.
            if (Overlap(Tm33TileExtent(tile), area)) {
                visit(tile);
            }
        }
    }
}

} // namespace mapsheets
