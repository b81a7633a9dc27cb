/*
 * Gathers the ten functions as rows that the checks in accuracy.h run against MPFR, each with the
 * routine that draws its arguments.
 */
#pragma once
// The functions under test with the ranges their arguments are drawn from.
#include "accuracy.h"

#include <array>

namespace elementary::testing {

inline const std::array<Function, 10>& Functions() {
    // A row fills one pair of pointers, for one argument or for two, and leaves the other null,
    // because Check picks the call by whether Ours is null.
    static const std::array<Function, 10> functions = {{
        {"Sin", Sin, mpfr_sin, nullptr, nullptr, DrawAngle},
        {"Cos", Cos, mpfr_cos, nullptr, nullptr, DrawAngle},
        {"Tan", Tan, mpfr_tan, nullptr, nullptr, DrawAngle},
        {"Atan", Atan, mpfr_atan, nullptr, nullptr, DrawRatio},
        {"Atan2", nullptr, nullptr, Atan2, mpfr_atan2, DrawPoint},
        {"Asin", Asin, mpfr_asin, nullptr, nullptr, DrawSine},
        {"Exp", Exp, mpfr_exp, nullptr, nullptr, DrawExponent},
        {"Log", Log, mpfr_log, nullptr, nullptr, DrawPositive},
        {"Pow", nullptr, nullptr, Pow, mpfr_pow, DrawPower},
        {"Hypot", nullptr, nullptr, Hypot, mpfr_hypot, DrawSides},
    }};
    return functions;
}

} // namespace elementary::testing
