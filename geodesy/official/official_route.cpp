#include "geodesy/official/official_route.h"

#include "geodesy/angles.h"
#include "geodesy/geocentric.h"
#include "geodesy/krovak.h"
#include "geodesy/official/datum_shift.h"
#include "geodesy/official/krovak_epsg.h"
#include "geodesy/official/modified_krovak.h"

#include <cmath>
#include <cstddef>
#include <optional>

namespace geodesy {

namespace {

constexpr long double EpsgFerroOffset = EpsgFerroOffsetDegrees * RadiansPerDegree;

// ETRS89 to S-JTSK/05 geodetic on Bessel 1841 (longitude east of Greenwich), with the sine of
// the latitude.
GeodeticWithSine Etrs89ToBessel(const Etrs89Point& point) {
    const Geodetic etrs89{point.Latitude * RadiansPerDegree, point.Longitude * RadiansPerDegree,
                          point.Height};
    return ToGeodeticWithSine(EpsgBessel1841, Etrs89ToSjtsk05(ToGeocentric(EpsgGrs80, etrs89)));
}

// ETRS89 of a Bessel latitude and longitude (`bessel`, from PlaceOf) at a Bessel height.
Geodetic BesselToEtrs89(const GeocentricPlace& bessel, long double height) {
    return ToGeodetic(EpsgGrs80, Sjtsk05ToEtrs89(AtHeight(bessel, height)));
}

// S-JTSK/05 plane coordinates (without the false origin) of a Bessel point.
PlanePoint BesselToSjtsk05(const GeodeticWithSine& bessel) {
    return ModifiedKrovakFromKrovak(
        KrovakForwardWithSine(EpsgKrovak(), bessel.Point.Latitude, bessel.SinLatitude,
                              bessel.Point.Longitude + EpsgFerroOffset));
}

// The Bessel 1841 place (latitude and longitude, for any height) of the EPSG Krovak inverse's
// point, with the sines and cosines of its last step.
GeocentricPlace BesselPlaceOf(const KrovakGeographicSines& geographic) {
    return PlaceOf(EpsgBessel1841, geographic.SinLatitude, geographic.CosLatitude,
                   geographic.Geographic.LongitudeFerro - EpsgFerroOffset);
}

// The Bessel place of an S-JTSK/05 plane point.
GeocentricPlace Sjtsk05ToBessel(const PlanePoint& sjtsk05) {
    return BesselPlaceOf(KrovakInverseWithSines(EpsgKrovak(), sjtsk05));
}

// The Bessel place of an official S-JTSK point with the correction grid, for SjtskToEtrs89Near:
// BesselOf with the Krovak inverse's latitude within 7e-16 rad. Empty off the grid.
std::optional<GeocentricPlace> BesselNearOf(const OfficialGrids& grids, const PlanePoint& sjtsk) {
    const std::optional<PlanePoint> sjtsk05 = grids.Table.ToSjtsk05(sjtsk);
    if (!sjtsk05) {
        return std::nullopt;
    }
    return BesselPlaceOf(
        KrovakInverseWithSinesNear(EpsgKrovak(), KrovakFromModifiedKrovak(*sjtsk05)));
}

// The official S-JTSK of an S-JTSK/05 plane point: the correction grid inverted, or the point
// itself when the grid is skipped. Empty off the grid.
std::optional<PlanePoint> SjtskOf(const OfficialGrids& grids, const PlanePoint& sjtsk05,
                                  GridCorrection correction) {
    return correction == GridCorrection::Apply ? grids.Table.FromSjtsk05(sjtsk05) : sjtsk05;
}

// The Bessel place of an official S-JTSK point: the correction grid (unless skipped), then the
// modified Krovak and the Krovak inverted. Empty off the grid.
std::optional<GeocentricPlace> BesselOf(const OfficialGrids& grids, const PlanePoint& sjtsk,
                                        GridCorrection correction) {
    const std::optional<PlanePoint> sjtsk05 =
        correction == GridCorrection::Apply ? grids.Table.ToSjtsk05(sjtsk) : sjtsk;
    if (!sjtsk05) {
        return std::nullopt;
    }
    return Sjtsk05ToBessel(KrovakFromModifiedKrovak(*sjtsk05));
}

// Whether the quasigeoid has a height at every position within `reach` degrees of `position` in
// latitude and longitude, where it has one at `position`. Whether a position has a height
// depends on its cell alone (bilinear interpolation between the cell's nodes), its column on the
// longitude and its row on the latitude, each rising or falling with it. Where the box lies in
// one cell, the box has heights as its middle has; else (near a grid line, rarely) the box is
// far smaller than a cell, and every cell that it reaches into holds one of its four corners.
bool GeoidAllAround(const QuasigeoidGrid& geoid, const Etrs89Position& position,
                    long double reach) {
    const GeotiffGrid& grid = geoid.Grid();
    const long double west = grid.ColumnOf(position.Longitude - reach);
    const long double east = grid.ColumnOf(position.Longitude + reach);
    const long double north = grid.RowOf(position.Latitude + reach);
    const long double south = grid.RowOf(position.Latitude - reach);
    const auto oneCell = [](long double low, long double high, std::size_t nodes) {
        if (!(low >= 0.0L && high < static_cast<long double>(nodes - 1))) {
            return false;
        }
        const long double first = floorl(low);
        return high < first + 1.0L;
    };
    if (oneCell(west, east, grid.Columns) && oneCell(north, south, grid.Rows)) {
        return true;
    }
    for (const long double latitude : {position.Latitude - reach, position.Latitude + reach}) {
        for (const long double longitude :
             {position.Longitude - reach, position.Longitude + reach}) {
            if (!geoid.HeightAt(latitude, longitude)) {
                return false;
            }
        }
    }
    return true;
}

// Radians to the degrees of an Etrs89Point.
Etrs89Point InDegrees(const Geodetic& etrs89) {
    return {etrs89.Latitude / RadiansPerDegree, etrs89.Longitude / RadiansPerDegree, etrs89.Height};
}

} // namespace

SjtskResult Etrs89ToSjtsk(const OfficialGrids& grids, const Etrs89Point& point,
                          GridCorrection correction) {
    SjtskResult result = Etrs89ToSjtskHorizontal(grids, point, correction);
    if (result.Outcome != OfficialOutcome::Converted) {
        return result;
    }
    const std::optional<long double> geoid = grids.Geoid.HeightAt(point.Latitude, point.Longitude);
    if (!geoid) {
        return {OfficialOutcome::OutsideQuasigeoid, {}};
    }
    result.Point.Height = point.Height - *geoid;
    return result;
}

SjtskResult Etrs89ToSjtskHorizontal(const OfficialGrids& grids, const Etrs89Point& point,
                                    GridCorrection correction) {
    const std::optional<PlanePoint> sjtsk =
        SjtskOf(grids, BesselToSjtsk05(Etrs89ToBessel(point)), correction);
    if (!sjtsk) {
        return {OfficialOutcome::OutsideCorrectionGrid, {}};
    }
    return {OfficialOutcome::Converted, {*sjtsk, 0.0L}};
}

Etrs89Result SjtskToEtrs89(const OfficialGrids& grids, const SjtskPoint& point,
                           GridCorrection correction) {
    const std::optional<GeocentricPlace> place = BesselOf(grids, point.Plane, correction);
    if (!place) {
        return {OfficialOutcome::OutsideCorrectionGrid, {}};
    }

    // The scale of EPSG:5226 makes the ETRS89 height move 1 + 3.5e-6 times the Bessel one, so
    // each step gains five digits; a height that has not settled after these many steps never
    // will.
    constexpr int maximumSteps = 20;
    constexpr long double stillHeight = 1e-10L; // metres
    // Only the height changes from step to step; the place's sines and cosines are taken once.
    long double besselHeight = point.Height;
    for (int step = 0; step < maximumSteps; ++step) {
        const Geodetic etrs89 = BesselToEtrs89(*place, besselHeight);
        const std::optional<long double> geoid = grids.Geoid.HeightAt(
            etrs89.Latitude / RadiansPerDegree, etrs89.Longitude / RadiansPerDegree);
        if (!geoid) {
            return {OfficialOutcome::OutsideQuasigeoid, {}};
        }
        const long double miss = point.Height + *geoid - etrs89.Height;
        if (fabsl(miss) <= stillHeight) {
            return {OfficialOutcome::Converted, InDegrees(etrs89)};
        }
        besselHeight += miss;
    }
    return {OfficialOutcome::NotConverged, {}};
}

Etrs89Result SjtskToEtrs89Horizontal(const OfficialGrids& grids, const PlanePoint& plane,
                                     GridCorrection correction) {
    const std::optional<GeocentricPlace> place = BesselOf(grids, plane, correction);
    if (!place) {
        return {OfficialOutcome::OutsideCorrectionGrid, {}};
    }
    // At the Bessel height 0 m.
    return {OfficialOutcome::Converted, InDegrees(BesselToEtrs89(*place, 0.0L))};
}

std::optional<Etrs89Position> SjtskToEtrs89Near(const OfficialGrids& grids,
                                                const SjtskPoint& point) {
    // Bounds within which the error stays as NearWayBackDegrees says; beyond them SjtskToEtrs89
    // decides. The first miss is some decimetres over Czechia; each step shrinks it about
    // 3.5e-6 times (see SjtskToEtrs89), so the second is some micrometres, and the height of
    // SjtskToEtrs89's last step lies within it (and its 1e-10 m) of the height of the second.
    constexpr long double maximumBpv = 10000.0L;     // metres
    constexpr long double maximumFirstMiss = 10.0L;  // metres
    constexpr long double maximumSecondMiss = 1e-5L; // metres
    if (!(fabsl(point.Height) <= maximumBpv)) {
        return std::nullopt;
    }
    const std::optional<GeocentricPlace> place = BesselNearOf(grids, point.Plane);
    if (!place) {
        return std::nullopt;
    }
    // SjtskToEtrs89's steps, each at a position within NearWayBackDegrees of one of these two
    // (its first at this first one), look the quasigeoid up where GeoidAllAround has vouched for
    // it. The second step's point lies at most maximumFirstMiss along the Bessel normal from the
    // first one, which EPSG:5226 turns by some arc seconds from the GRS 80 normal: its latitude
    // differs by below 1e-9 rad, and ToGeodeticNear starts from the first one's.
    long double besselHeight = point.Height;
    Etrs89Position position{};
    std::optional<long double> lastLatitude;
    for (const long double maximumMiss : {maximumFirstMiss, maximumSecondMiss}) {
        const Geocentric geocentric = Sjtsk05ToEtrs89(AtHeight(*place, besselHeight));
        const Geodetic etrs89 = lastLatitude ? ToGeodeticNear(EpsgGrs80, geocentric, *lastLatitude)
                                             : ToGeodeticNear(EpsgGrs80, geocentric);
        lastLatitude = etrs89.Latitude;
        position = {etrs89.Latitude / RadiansPerDegree, etrs89.Longitude / RadiansPerDegree};
        const std::optional<long double> geoid =
            grids.Geoid.HeightAt(position.Latitude, position.Longitude);
        if (!geoid || !GeoidAllAround(grids.Geoid, position, NearWayBackDegrees)) {
            return std::nullopt;
        }
        const long double miss = point.Height + *geoid - etrs89.Height;
        if (!(fabsl(miss) <= maximumMiss)) {
            return std::nullopt;
        }
        besselHeight += miss;
    }
    return position;
}

} // namespace geodesy
