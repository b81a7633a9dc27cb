#pragma once
// Converting a whole input of points, one a line.
#include "batch/batch_options.h"
#include "batch/output_sink.h"
#include "geodesy/official/official_grids.h"

#include <istream>
#include <ostream>

namespace batch {

// Writes the header and a row per converted point to `out`, and "line N: <reason>" to `err`
// for every line that holds no convertible point (N counts every physical line from 1).
// Lines are converted by options.Jobs threads; rows and messages keep the input's order, and
// the bytes are those of one thread. The run stops at the first failed write of `out`.
// Returns ExitAllConverted or ExitSomeFailed.
// `grids` must be given when NeedsOfficialGrids(options).
int ConvertStream(std::istream& in, OutputSink& out, std::ostream& err, const BatchOptions& options,
                  const geodesy::OfficialGrids* grids = nullptr);
int ConvertStream(std::istream& in, std::ostream& out, std::ostream& err,
                  const BatchOptions& options, const geodesy::OfficialGrids* grids = nullptr);

} // namespace batch
