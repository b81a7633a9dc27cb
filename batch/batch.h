#pragma once
// Converting a whole input of points, one a line.
#include "batch/batch_options.h"
#include "batch/output_sink.h"
#include "geodesy/official/official_grids.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace batch {

// A line that holds no convertible point.
struct RefusedLine {
    long Number = 0;    // physical line number, from 1
    std::string Reason; // UTF-8, e.g. "Chybné nebo chybějící hodnoty"
    std::string Text;   // the line as read, as UTF-8 (see LineReader); empty when too long
};

// Where the refused lines of a run go.
class RefusedLineSink {
public:
    virtual ~RefusedLineSink() = default;
    // The refused lines of a batch of lines, in the input's order, before that batch's rows are
    // written; false stops the run (the sink could not keep them).
    virtual bool Take(std::span<const RefusedLine> lines) = 0;
};

// "line N: reason" a line on `err`, each batch's in one write (standard error is unbuffered).
class MessageLines final : public RefusedLineSink {
public:
    explicit MessageLines(std::ostream& err) : Err(err) {}
    bool Take(std::span<const RefusedLine> lines) override;

private:
    std::ostream& Err;
    std::string Text;
};

// What became of the lines of a run.
struct LinesOutcome {
    std::int64_t Rows = 0;    // rows written beside the header
    std::int64_t Refused = 0; // lines handed to the refused lines' sink
    bool InputFailed = false; // the input broke down before its end
    bool OutputFailed = false;
    bool RefusedFailed = false; // the refused lines' sink gave up
};

// Writes the header and a row per converted point to `out`, and hands every line that holds no
// convertible point to `refused`. Lines are converted by options.Jobs threads; rows keep the
// input's order, and the bytes are those of one thread. The run stops at the first failed write.
// `grids` must be given when NeedsOfficialGrids(options).
LinesOutcome ConvertLines(std::istream& in, OutputSink& out, RefusedLineSink& refused,
                          const BatchOptions& options, const geodesy::OfficialGrids* grids);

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
