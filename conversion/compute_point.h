#pragma once
// The compute action on one typed point: reading and checking the entry, the coordinate chain,
// the map sheet search and the inverse projection. The window displays its result and sjtsk
// writes it as a row; neither repeats a stage.
#include "conversion/input.h"
#include "geodesy/krovak.h"
#include "geodesy/official/official_grids.h"
#include "geodesy/official/official_route.h"
#include "mapsheets/reclist.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace trmap {

// The S-JTSK point itself (X southward, Y westward, metres), with what is shown beside it.
struct ComputedPoint {
    geodesy::PlanePoint Plane{}; // S-JTSK Y, X, metres
    // Metres: after the datum shift (WGS84), the Baltic height Bpv (ETRS89), as typed (plane
    // input); none for S-JTSK and S-42 input.
    std::optional<long double> Height;
    // The ETRS89 position as typed: ETRS89 input only.
    std::optional<geodesy::Etrs89Position> Etrs89;
    std::string Longitude;          // S-JTSK (Bessel) longitude as DmsText, UTF-8
    std::string Latitude;           // S-JTSK (Bessel) latitude as DmsText, UTF-8
    mapsheets::SheetResults Sheets; // at least one series holds a sheet
};

// Either the computed point or the message that refuses it.
using ComputeOutcome = std::variant<ComputedPoint, ComputeMessage>;

// ETRS89 input needs the official grids (a point off them is message 2); the other systems
// ignore them. Throws FloatingPointOverflow when the chain gives a result that is not finite,
// and mapsheets::SheetOverflow when a series would hold a fifth sheet.
ComputeOutcome ComputePoint(AngleFormat format, InputSystem system, const EntryTexts& texts,
                            const geodesy::OfficialGrids* grids = nullptr);

// How much of the sheet search the caller shows: the sheets of every series (the window, sjtsk
// --full), or only whether the point lies on some sheet (sjtsk without --full), which decides
// message 3 alone.
enum class SheetSearch { EverySeries, OnSomeSheet };

// The same written over `point`, for a caller that keeps the point in a place of its own (the
// sheet records are costly to move): nothing when the point is computed, else the message,
// and then `point` holds nothing of meaning. With SheetSearch::OnSomeSheet, point.Sheets holds
// nothing of meaning either.
std::optional<ComputeMessage> ComputePointInto(ComputedPoint& point, AngleFormat format,
                                               InputSystem system, const EntryTexts& texts,
                                               const geodesy::OfficialGrids* grids = nullptr,
                                               SheetSearch search = SheetSearch::EverySeries);

// The sheet a series shows for a point: the first one found, with its distances from the west
// and the south edge in millimetres on the printed sheet.
struct ShownSheet {
    std::string_view Name; // as listed, a view into the results; merged: "partner + sheet"
    long double Z;         // from the west edge, positive east
    long double J;         // from the south edge, positive north
};

// ZM sheets show J across the south edge (AboveSouth), SMO-5 sheets from the south edge line
// (FromSouth). Nothing when the series holds no sheet.
inline std::optional<ShownSheet> FirstShownSheet(const mapsheets::SheetResults& results,
                                                 mapsheets::MapSeries series) {
    const mapsheets::reclist& found = mapsheets::ResultOf(results, series);
    if (found.Count < 1) {
        return std::nullopt;
    }
    const long double j = series == mapsheets::Smo5 ? found.FromSouth[0] : found.AboveSouth[0];
    return ShownSheet{found.Names[0], found.FromWest[0], j};
}

// The window's inverse projection of an S-JTSK point as two texts on the Bessel ellipsoid,
// longitude east of Greenwich.
struct DmsTexts {
    std::string Longitude;
    std::string Latitude;
};
DmsTexts KrovakInverseTexts(const geodesy::PlanePoint& plane);

// The official route's inverse (the EPSG Krovak's latitude and longitude east of Ferro, rad) as
// the same two texts, for ETRS89 input. Its radians become degrees by the window's rounded
// classic::RadianFactor, as the window's own inverse turns them, not by the exact 180/pi: the shown
// angles of every point have always been taken so, and the two differ in a printed digit for
// some angles (tests/conversion/compute_point_test.cpp). The longitude is taken to Greenwich by
// the EPSG Ferro offset of the inverse.
DmsTexts OfficialInverseTexts(const geodesy::KrovakGeographic& back);

} // namespace trmap
