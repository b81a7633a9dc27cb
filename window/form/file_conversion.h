#pragma once
// The conversion of a whole file of points on a thread of its own, by the batch engine that
// sjtsk runs: the window starts it, polls its progress from a timer of its toolkit, may cancel
// it, and reads its outcome when it has finished.
#include "batch/batch_options.h"
#include "geodesy/official/official_grids.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

namespace trmap::form {

struct FileConversionOutcome {
    std::int64_t Converted = 0; // rows written
    std::int64_t Refused = 0;   // lines that held no convertible point
    bool Cancelled = false;     // the output and the refused lines' file were removed
    std::string Failure;        // why the run broke down (UTF-8); empty when it did not
};

// The rows sjtsk --full --windows writes for a file of points in `system`, each line read by its
// count of fields; with the columns of the current sheets (--ztm) when `currentSheets`, and with
// the ETRS89 columns (--etrs89) for points typed in ETRS89 or as S-JTSK Y, X. Every processor
// core converts.
batch::BatchOptions FileConversionOptions(trmap::InputSystem system, bool currentSheets);

// The file beside `output` that lists the refused lines: "<output's stem>_chyby.txt".
std::filesystem::path RefusedLinesPath(const std::filesystem::path& output);

// The name suggested for the output of `input`: its stem with "_sjtsk.csv", in its folder.
std::filesystem::path SuggestedOutputPath(const std::filesystem::path& input);

class FileConversion {
public:
    // Starts at once. `grids` must be given when NeedsOfficialGrids(options), and outlive the
    // conversion.
    FileConversion(std::filesystem::path input, std::filesystem::path output,
                   const batch::BatchOptions& options, const geodesy::OfficialGrids* grids);
    // Cancels a conversion that still runs and waits for its thread.
    ~FileConversion();
    FileConversion(const FileConversion&) = delete;
    FileConversion& operator=(const FileConversion&) = delete;

    // Share of the input read, 0 to 1000.
    int Progress() const { return PerMille.load(); }
    bool Finished() const { return Done.load(); }
    // The reading stops at the next chunk of the input; what was read is converted, and then
    // the output is removed.
    void Cancel() { CancelAsked.store(true); }
    // Only once Finished().
    const FileConversionOutcome& Outcome() const { return Result; }
    const std::filesystem::path& InputPath() const { return Input; }
    const std::filesystem::path& OutputPath() const { return Output; }

private:
    void Run(const batch::BatchOptions& options, const geodesy::OfficialGrids* grids);

    std::filesystem::path Input;
    std::filesystem::path Output;
    std::atomic<int> PerMille{0};
    std::atomic<bool> CancelAsked{false};
    std::atomic<bool> Done{false};
    FileConversionOutcome Result;
    std::jthread Worker; // last: started when the rest is in place
};

} // namespace trmap::form
