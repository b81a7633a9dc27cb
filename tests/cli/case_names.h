#pragma once
// Short names of the input system and angle format, for naming table cases in test output.
#include "conversion/input.h"

inline const char* Name(trmap::InputSystem system) {
    switch (system) {
    case trmap::InputSystem::Wgs84:
        return "wgs84";
    case trmap::InputSystem::Sjtsk:
        return "sjtsk";
    case trmap::InputSystem::S42:
        return "s42";
    case trmap::InputSystem::Etrs89:
        return "etrs89";
    case trmap::InputSystem::PlaneYx:
        return "yx";
    }
    return "?";
}

inline const char* Name(trmap::AngleFormat format) {
    return format == trmap::AngleFormat::Dms ? "dms" : "decimal";
}
