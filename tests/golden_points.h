#pragma once
// The golden points that the tests of every layer hold this program to, each figure written once.
// Every table says where its figures come from, how closely the program meets them (figures are
// texts: the program's value printed with as many decimals must be the same text) and where
// their round trip is tested. Longitudes east of Greenwich, latitudes north, degrees; S-JTSK X
// southward and Y westward, metres; heights metres.
#include <string_view>

namespace golden {

// The window's projection: S-JTSK (Bessel) latitude and longitude to X and Y, with the rounded
// constants of RoundedKrovak and the window's Ferro offset (17.6665931667 deg). Source: this
// program's own definition, which PROJ 9.1 meets within 1 mm (cs2cs EPSG:4818 EPSG:2065, the
// EPSG definition, given the longitude east of Ferro; tests/geodesy/cs2cs_reference_test.cpp
// holds 3000 points over the area to it). Met to the printed millimetre. Round trip:
// tests/geodesy/krovak_test.cpp.
struct ProjectedPoint {
    long double Latitude;
    long double Longitude;
    std::string_view X; // metres, three decimals
    std::string_view Y;
};
inline constexpr ProjectedPoint BesselPoints[] = {
    {50.0L, 15.0L, "1058218.922", "703110.915"},
    {50.08L, 14.42L, "1043897.943", "743106.224"},
    {48.5L, 12.0L, "1190738.567", "943830.015"},
    {51.2L, 19.0L, "954405.224", "407761.945"},
    // On the axis meridian of the cone, 42.5 deg east of Ferro.
    {49.5L, 24.8334068333L, "1159048.159", "0.000"},
};

// The window's datum shift: WGS84 latitude, longitude and height to the S-JTSK datum on Bessel
// (the seven parameters and Bowring's step of geodesy/classic/datum_shift.cpp), then the
// projection. Source: this program's own definition, which a PROJ 9.1 pipeline of the same
// parameters meets within 1 mm (cart WGS84, helmert x=-570.69 y=-85.69 z=-462.84 rx=4.99821
// ry=1.58676 rz=5.2611 s=-3.543 coordinate_frame, inverse cart a=6377397.15508 rf=299.152812853,
// krovak lon_0=24.8334068333; tests/geodesy/cs2cs_reference_test.cpp holds 3000 points over the
// area to it). Met to the printed decimals. Round trip: tests/geodesy/
// datum_shift_test.cpp (the Bessel point back to the same Earth-centred point).
struct Wgs84Point {
    long double Latitude;
    long double Longitude;
    long double Height;
    std::string_view BesselLatitude;  // degrees, ten decimals
    std::string_view BesselLongitude; // degrees, ten decimals
    std::string_view BesselHeight;    // metres, three decimals
    std::string_view X;               // metres, three decimals
    std::string_view Y;
};
inline constexpr Wgs84Point Wgs84Points[] = {
    {50.0L, 15.0L, 0.0L, "50.0007525047", "15.0011670422", "-44.795", "1058146.695", "703017.192"},
    {50.08L, 14.42L, 300.0L, "50.0807808675", "14.4210913635", "254.914", "1043822.560",
     "743017.019"},
};

// The window's S-42 correction: S-42 latitude and longitude, the S-42 minus S-JTSK differences
// at their provisional projection (arc seconds), and X and Y of the corrected point. Source: this
// program's own definition (the polynomials of geodesy/classic/s42.cpp); no published figure meets
// it. Met to the printed decimals. Round trip: tests/geodesy/s42_test.cpp (X and Y back to the
// corrected latitude and longitude).
struct S42Point {
    long double Latitude;
    long double Longitude;
    std::string_view DeltaLatitudeSeconds; // six decimals
    std::string_view DeltaLongitudeSeconds;
    std::string_view X; // metres, three decimals
    std::string_view Y;
};
inline constexpr S42Point S42Points[] = {
    {50.0L, 15.0L, "-1.297466", "2.051879", "1058173.920", "703146.274"},
    {50.08L, 14.42L, "-1.364429", "2.342563", "1043849.840", "743146.610"},
};

// The official route: ETRS89 latitude, longitude and ellipsoidal height to the S-JTSK of ČÚZK
// and the Baltic height Bpv. Source: ČÚZK's results for these points (EPSG:5226, table v1710,
// quasigeoid CR-2005), handed to this project to the millimetre with the task of the route.
// Met within OfficialPlaneTolerance in the plane (two of the points lie within metres of a line
// where the correction grid's biquadratic block changes; there the route gives up to 1.03 mm
// from these figures) and to the printed millimetre in Bpv. Round trip:
// tests/geodesy/official_route_test.cpp.
struct OfficialPoint {
    long double Latitude;
    long double Longitude;
    long double Height;
    long double Y;
    long double X;
    std::string_view Bpv; // metres, three decimals
};
inline constexpr OfficialPoint OfficialPoints[] = {
    {50.0L, 15.0L, 100.0L, 703011.900L, 1058147.294L, "55.562"},
    {50.0L, 14.0L, 100.0L, 774041.354L, 1048448.752L, "54.368"},
    {50.5L, 15.0L, 100.0L, 695856.537L, 1002995.859L, "56.254"},
};
inline constexpr long double OfficialPlaneTolerance = 0.0015L; // metres

} // namespace golden
