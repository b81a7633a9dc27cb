#pragma once
// All geodetic arithmetic is done in the x87 80-bit extended format: long double with a
// 64-bit significand. Nothing may pass through double.
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format (64-bit significand)");
