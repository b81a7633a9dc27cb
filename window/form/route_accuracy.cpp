#include "window/form/route_accuracy.h"

namespace trmap::form {

// The classic route's figure: bench/classic_route_distance 0.002 over 12 to 19 degrees east and
// 48.5 to 51.2 north, where the correction grid reaches, found 5.835 m at most (5.351 m on
// average). ČÚZK's figure for its refined global transformation with its tables: mxy 0.025 m,
// mp 0.035 m (up to 0.057 m and 0.080 m on 18 sheets of 1:5 000), cuzk.cz, "Programy použitelné
// pro data získaná pomocí GNSS".
std::string_view RouteAccuracyText(InputSystem system) {
    switch (system) {
    case InputSystem::Wgs84:
        return "Klasická transformace WGS84 (7 parametrů): od oficiálního S-JTSK ČÚZK se v území "
               "liší až o 5,84 m.";
    case InputSystem::Sjtsk:
        return "Křovákovo zobrazení zeměpisných souřadnic S-JTSK; z WGS84 by klasická "
               "transformace dala až 5,84 m od oficiálního S-JTSK ČÚZK.";
    case InputSystem::S42:
        return "Klasický převod S-42 (polynom); klasická transformace WGS84 se od oficiálního "
               "S-JTSK ČÚZK liší až o 5,84 m.";
    case InputSystem::Etrs89:
    case InputSystem::PlaneYx:
        return "Oficiální transformace ČÚZK (EPSG:5226, síť table_-y-x_3_v1710): přesnost "
               "podle ČÚZK mxy = 0,025 m (mp = 0,035 m).";
    }
    return {};
}

} // namespace trmap::form
