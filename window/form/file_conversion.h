#pragma once
// The conversion of a whole file of points on a thread of its own, by the file job that sjtsk
// runs: the window starts it, polls its progress from a timer of its toolkit, may cancel it, and
// reads its outcome when it has finished.
#include "batch/batch_options.h"
#include "batch/file_error.h"
#include "batch/file_job.h"
#include "geodesy/official/official_grids.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace trmap::form {

struct FileConversionOutcome {
    std::int64_t Converted = 0; // rows written
    std::int64_t Refused = 0;   // lines that held no convertible point
    std::int64_t Replaced = 0;  // characters of the refused lines' list written as '?'
    bool Cancelled = false;     // the output and the list are as they were before the run
    // Why the run broke down; the output and the list are then as they were.
    std::optional<batch::FileError> Failure;
};

// The rows sjtsk --full --windows writes for a file of points in `system`, each line read by its
// count of fields; with the columns of the current sheets (--ztm) when `currentSheets`, and with
// the ETRS89 columns (--etrs89) for points typed in ETRS89 or as S-JTSK Y, X. Every processor
// core converts.
batch::BatchOptions FileConversionOptions(trmap::InputSystem system, bool currentSheets);

// The list of refused lines beside `output`: "<output's stem>_chyby.txt", and with `number` > 1
// "<output's stem>_chyby(<number>).txt".
std::filesystem::path RefusedLinesPath(const std::filesystem::path& output, int number = 1);

// The name suggested for the output of `input`: its stem with "_sjtsk.csv", in its folder.
std::filesystem::path SuggestedOutputPath(const std::filesystem::path& input);

// The file the rows go to, whether they are added after what it holds (else they replace it),
// and whether they are written as CSV for Czech Excel (as sjtsk --excel writes them).
struct ConversionOutput {
    std::filesystem::path Path;
    bool Add = false;
    bool Excel = false;
};

class FileConversion {
public:
    // Starts at once; the rows are those `options` give, in CSV for Czech Excel when the output
    // asks for it. `grids` must be given when NeedsOfficialGrids(options); the conversion
    // keeps them while it runs.
    FileConversion(std::filesystem::path input, const ConversionOutput& output,
                   std::filesystem::path refusedList, const batch::BatchOptions& options,
                   std::shared_ptr<const geodesy::OfficialGrids> grids);
    // Cancels a conversion that still runs and waits for its thread.
    ~FileConversion();
    FileConversion(const FileConversion&) = delete;
    FileConversion& operator=(const FileConversion&) = delete;

    // Share of the input read, 0 to 1000.
    int Progress() const { return Job.Progress(); }
    bool Finished() const { return Done.load(); }
    // The reading stops at the next chunk of the input; what was read is thrown away and the
    // output and the list stay as they were.
    void Cancel() { Job.Cancel(); }
    // Only once Finished().
    const FileConversionOutcome& Outcome() const { return Result; }
    const std::filesystem::path& InputPath() const { return Input; }
    const std::filesystem::path& OutputPath() const { return Output; }
    const std::filesystem::path& RefusedListPath() const { return RefusedList; }

private:
    void Run();

    std::filesystem::path Input;
    std::filesystem::path Output;
    std::filesystem::path RefusedList;
    std::shared_ptr<const geodesy::OfficialGrids> Grids;
    batch::FileJob Job;
    std::atomic<bool> Done{false};
    FileConversionOutcome Result;
    std::jthread Worker; // last: started when the rest is in place, joined first
};

} // namespace trmap::form
