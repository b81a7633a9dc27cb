#pragma once
// Converting a whole input of points, one a line.
#include "cli/options.h"

#include <istream>
#include <ostream>

namespace sjtsk {

// Exit statuses of the program.
inline constexpr int ExitAllConverted = 0;
inline constexpr int ExitSomeFailed = 1; // a line failed, or the input or output broke down
inline constexpr int ExitUsage = 2;

// Writes the header and a row per converted point to `out`, and "line N: <reason>" to `err`
// for every line that holds no convertible point (N counts every physical line from 1).
// Returns ExitAllConverted or ExitSomeFailed.
int ConvertStream(std::istream& in, std::ostream& out, std::ostream& err, const Options& options);

} // namespace sjtsk
