/*
 * Resolves a text to a sheet of one of four kinds held in a variant, and gives its name or code
 * and its corners in S-JTSK, ETRS89 and TM33. Overloads chosen by the sheet's type give the
 * corners exactly in the system that bounds the sheet. The type of those corners then selects the
 * InEverySystem overload that derives the other two systems. ETRS89 is the hub: S-JTSK and TM33
 * are converted into each other only through it.
 */
#include "mapsheets/index_sheet.h"

#include "mapsheets/sheet_points.h"

#include <cstddef>
#include <utility>

namespace mapsheets {

namespace {

// The given corner is stored untouched. TM33 is computed from the converted position, so OnGrid
// tells how both derived values came about.
SheetCorner InEverySystem(const geodesy::PlanePoint& corner, const geodesy::OfficialGrids& grids) {
    const LonLat back = SheetPointToEtrs89(grids, corner);
    const geodesy::Etrs89Position position{.Latitude = back.Latitude, .Longitude = back.Longitude};
    return {corner, position, back.OnGrid, geodesy::Etrs89ToTm33(position)};
}

SheetCorner InEverySystem(const geodesy::Etrs89Position& corner,
                          const geodesy::OfficialGrids& grids) {
    const SheetPlane plane = SheetPointToSjtsk(grids, corner);
    return {plane.Plane, corner, plane.OnGrid, geodesy::Etrs89ToTm33(corner)};
}

// Two steps, with the tile's own corner stored as given rather than recomputed from the ETRS89
// position.
SheetCorner InEverySystem(const geodesy::Tm33Point& corner, const geodesy::OfficialGrids& grids) {
    const geodesy::Etrs89Position position = geodesy::Tm33ToEtrs89(corner);
    const SheetPlane plane = SheetPointToSjtsk(grids, position);
    return {plane.Plane, position, plane.OnGrid, corner};
}

} // namespace

std::optional<IndexSheet> FindIndexSheet(std::string_view name) {
    // The first reader that accepts the text wins, so a listed name takes precedence over a code.
    if (std::optional<NamedSheet> sheet = FindSheetByName(name)) {
        return std::move(*sheet);
    }
    // FindSheetByName gets the raw text, while the three code parsers below share this folded
    // form.
    const std::string code = FoldedSheetName(name);
    if (const auto sheet = ParseZtmSjtskCode(code)) {
        return *sheet;
    }
    if (const auto sheet = ParseZtmEtrs89Code(code)) {
        return *sheet;
    }
    if (const auto tile = ParseTm33TileCode(code)) {
        return *tile;
    }
    return std::nullopt;
}

std::string IndexSheetName(const NamedSheet& sheet) {
    return sheet.Name;
}
std::string IndexSheetName(const ZtmSjtskSheet& sheet) {
    return ZtmSjtskCode(sheet);
}
std::string IndexSheetName(const ZtmEtrs89Sheet& sheet) {
    return ZtmEtrs89Code(sheet);
}
std::string IndexSheetName(const Tm33Tile& tile) {
    return Tm33TileCode(tile);
}
std::string IndexSheetName(const IndexSheet& sheet) {
    // Inside the lambda s has its concrete type, so the call picks one of the four overloads above
    // and not this one again.
    return std::visit([](const auto& s) { return IndexSheetName(s); }, sheet);
}

std::array<geodesy::PlanePoint, 4> OwnCorners(const NamedSheet& sheet) {
    const Frame& f = sheet.Corners;
    return {f.Sw, f.Nw, f.Ne, f.Se};
}

std::array<geodesy::PlanePoint, 4> OwnCorners(const ZtmSjtskSheet& sheet) {
    const SjtskRectangle f = ZtmSjtskFrame(sheet);
    // S-JTSK X grows southward and Y westward, so SouthX and WestY are the larger values here.
    return {{{.X = f.SouthX, .Y = f.WestY},
             {.X = f.NorthX, .Y = f.WestY},
             {.X = f.NorthX, .Y = f.EastY},
             {.X = f.SouthX, .Y = f.EastY}}};
}

std::array<geodesy::Etrs89Position, 4> OwnCorners(const ZtmEtrs89Sheet& sheet) {
    const LonLatBox f = ZtmEtrs89Frame(sheet);
    return {{{.Latitude = f.South, .Longitude = f.West},
             {.Latitude = f.North, .Longitude = f.West},
             {.Latitude = f.North, .Longitude = f.East},
             {.Latitude = f.South, .Longitude = f.East}}};
}

std::array<geodesy::Tm33Point, 4> OwnCorners(const Tm33Tile& tile) {
    const Tm33Rectangle f = Tm33TileFrame(tile);
    return {{{.E = f.WestE, .N = f.SouthN},
             {.E = f.WestE, .N = f.NorthN},
             {.E = f.EastE, .N = f.NorthN},
             {.E = f.EastE, .N = f.SouthN}}};
}

std::array<SheetCorner, 4> IndexSheetCorners(const IndexSheet& sheet,
                                             const geodesy::OfficialGrids& grids) {
    return std::visit(
        [&grids](const auto& s) {
            const auto own = OwnCorners(s);
            std::array<SheetCorner, 4> corners{};
            for (std::size_t k = 0; k < own.size(); ++k) {
                // The loop keeps the order SW, NW, NE, SE of OwnCorners, which CornerLabels relies
                // on.
                corners[k] = InEverySystem(own[k], grids);
            }
            return corners;
        },
        sheet);
}

} // namespace mapsheets
