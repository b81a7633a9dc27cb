#include "window/form/route_accuracy.h"

namespace trmap::form {

std::string_view RouteAccuracyText(InputSystem system) {
    switch (system) {
    case InputSystem::Wgs84:
        return "Klasická transformace WGS84 (7 parametrů): od oficiálního S-JTSK ČÚZK se v území "
               "liší až o 5,5 m.";
    case InputSystem::Sjtsk:
        return "Křovákovo zobrazení zeměpisných souřadnic S-JTSK; z WGS84 vede klasická "
               "transformace (až 5,5 m od oficiálního S-JTSK ČÚZK).";
    case InputSystem::S42:
        return "Klasický převod S-42 (polynom) a Křovákovo zobrazení; klasická transformace se od "
               "oficiálního S-JTSK ČÚZK liší až o 5,5 m.";
    case InputSystem::Etrs89:
    case InputSystem::PlaneYx:
        return "Oficiální transformace ČÚZK (EPSG:5226 a opravná síť table_-y-x_3_v1710): "
               "přesnost sítě podle ČÚZK 1 cm.";
    }
    return {};
}

} // namespace trmap::form
