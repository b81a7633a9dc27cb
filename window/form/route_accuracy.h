#pragma once
// The line under the results that names the route the point shown took and what it is worth.
#include "conversion/input.h"

#include <string_view>

namespace trmap::form {

// The route's name and its accuracy, in Czech: the classic 7-parameter route with its largest
// distance from ČÚZK's official S-JTSK over the accepted area (bench/classic_route_distance
// measures it), or the official route with the accuracy ČÚZK states for its grid.
std::string_view RouteAccuracyText(InputSystem system);

} // namespace trmap::form
