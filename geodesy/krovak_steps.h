#pragma once
// The intermediate systems of the Krovak projection, shared by its forward and its inverse.
#include "geodesy/extended.h"

namespace geodesy::krovak {

struct Sphere {
    long double U; // Gaussian latitude, rad
    long double V; // Gaussian longitude east of Ferro, rad
};

struct Cartographic {
    long double S; // cartographic latitude, rad
    long double D; // cartographic longitude, rad
};

} // namespace geodesy::krovak
