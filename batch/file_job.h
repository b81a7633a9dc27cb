#pragma once
// One run of the converter from an input to an output, with the one policy for files that both
// programs keep: the input is opened first; a named output is written beside its target and put
// in its place only at a successful end, so that a failure or a cancel leaves it as it was; a
// read error is a failure, never the input's end.
#include "batch/batch.h"
#include "batch/batch_options.h"
#include "batch/file_error.h"
#include "batch/input_file.h"
#include "batch/output_sink.h"
#include "batch/replacing_file_sink.h"
#include "geodesy/official/official_grids.h"

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>

namespace batch {

// Where a job reads and writes: a named file (UTF-8), or else a stream the caller owns (standard
// input, standard output).
struct JobEnds {
    std::string InputName;              // empty: InputStream
    std::istream* InputStream = nullptr;
    std::string OutputName;             // empty: OutputStream
    OutputSink* OutputStream = nullptr;
    // The rows are added after what the named output holds, without a second header when it
    // holds anything; else they replace it.
    bool AddToOutput = false;
    // The named input's first point line decides whether every line starts with a point's ID
    // (StartsWithId), as with --id; else options.Id does.
    bool DetectIds = false;
};

struct FileJobOutcome {
    LinesOutcome Lines;
    bool Cancelled = false; // the output is as it was before the run
    // Why a file could not be opened, read, written or put in place; the output is then as it
    // was. Lines.InputFailed and Lines.OutputFailed tell the same for a stream without a name.
    std::optional<FileError> Failure;

    // Whether the output now holds the run's rows.
    bool Complete() const;
};

class FileJob {
public:
    FileJob(JobEnds ends, const BatchOptions& options);
    FileJob(const FileJob&) = delete;
    FileJob& operator=(const FileJob&) = delete;

    // Opens the input, then makes the output's new file; nothing when both are ready.
    std::optional<FileError> Open();
    // Converts every line, hands the refused ones to `refused`, and, when the run is complete,
    // calls `beforeCommit` (when given) and puts the output in place unless it returned an error.
    // Once, after a successful Open. `grids` must be given when NeedsOfficialGrids(options).
    FileJobOutcome Run(RefusedLineSink& refused, const geodesy::OfficialGrids* grids,
                       const std::function<std::optional<FileError>()>& beforeCommit = {});

    // The reading stops at its next chunk; what was read is converted and thrown away.
    void Cancel() { Watch.Cancelled.store(true); }
    // Whether the lines are read with a point's ID first: options.Id, or as Open found.
    bool ReadsIds() const { return Options.Id; }
    // Share of a named input read, 0 to 1000.
    int Progress() const { return Watch.PerMille.load(); }

private:

    JobEnds Ends;
    BatchOptions Options;
    ReadWatch Watch;
    std::unique_ptr<InputFile> Input;
    std::unique_ptr<ReplacingFileSink> Output;
};

} // namespace batch
