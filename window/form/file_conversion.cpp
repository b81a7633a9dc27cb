/*
 * Runs one batch file job on a worker thread and gathers its result for the window. The
 * constructor turns the output settings into the job's ends and options and then starts Run(),
 * which opens the job, converts, and fills Result. Done is the only signal that Result may be
 * read; until then the window has just the progress and Cancel(). The free functions derive the
 * options and the file names beside a given path.
 */
#include "window/form/file_conversion.h"

#include "support/utf8_path.h"
#include "window/form/refused_lines_file.h"

#include <exception>
#include <new>
#include <string>
#include <system_error>

namespace trmap::form {

namespace {

// `file`'s folder and stem with `ending` after the stem instead of its extension.
std::filesystem::path WithEnding(const std::filesystem::path& file, const std::string& ending) {
    std::filesystem::path path = file;
    // stem() drops only the last extension: "body.v2.txt" with "_sjtsk.csv" becomes
    // "body.v2_sjtsk.csv" in the same folder.
    path.replace_filename(file.stem().native() + std::filesystem::path(ending).native());
    return path;
}

batch::JobEnds EndsOf(const std::filesystem::path& input, const ConversionOutput& output) {
    batch::JobEnds ends;
    ends.InputName = support::Utf8Name(input);
    ends.OutputName = support::Utf8Name(output.Path);
    ends.AddToOutput = output.Add;
    ends.DetectIds = true;
    return ends;
}

// Takes the options by value, so the Excel settings never reach the caller's copy.
batch::BatchOptions OptionsFor(const ConversionOutput& output, batch::BatchOptions options) {
    if (output.Excel) {
        batch::UseExcelCsv(options);
    }
    return options;
}

} // namespace

batch::BatchOptions FileConversionOptions(trmap::InputSystem system, bool currentSheets) {
    batch::BatchOptions options;
    options.System = system;
    options.FormatByFieldCount = true;
    options.Full = true;
    options.Windows = true;
    options.Ztm = currentSheets;
    options.Etrs89 = system == trmap::InputSystem::Etrs89 || system == trmap::InputSystem::PlaneYx;
    return options;
}

std::filesystem::path RefusedLinesPath(const std::filesystem::path& output, int number) {
    std::string suffix = "_chyby";
    // Number 1 gives "_chyby.txt" and 2 gives "_chyby(2).txt".
    if (number > 1) {
        // Appended piece by piece: "(" + std::to_string(number) + ")" trips g++ 12's -Wrestrict
        // at -O3, a false alarm that warnings as errors would make a failed build.
        suffix += '(';
        suffix += std::to_string(number);
        suffix += ')';
    }
    return WithEnding(output, suffix + ".txt");
}

std::filesystem::path SuggestedOutputPath(const std::filesystem::path& input) {
    return WithEnding(input, "_sjtsk.csv");
}

// Members are initialised in the order of their declaration: Job reads the member Input, as the
// parameter has been moved from by then, and Worker comes last because Run() may use every other
// member at once.
FileConversion::FileConversion(std::filesystem::path input, const ConversionOutput& output,
                               std::filesystem::path refusedList,
                               const batch::BatchOptions& options,
                               std::shared_ptr<const geodesy::OfficialGrids> grids)
    : Input(std::move(input)), Output(output.Path), RefusedList(std::move(refusedList)),
      Grids(std::move(grids)),
      Job(EndsOf(Input, output), OptionsFor(output, options)),
      Worker([this] { Run(); }) {}

// Only asks the job to stop. The jthread, destroyed first as the last member, then joins, so Run()
// has ended before Job and Result go.
FileConversion::~FileConversion() {
    Cancel();
}

void FileConversion::Run() {
    // An exception that left the thread's function would end the whole program, so it becomes a
    // Failure the window can show.
    try {
        if (auto failure = Job.Open()) {
            Result.Failure = std::move(failure);
        } else {
            // Created only once the job has opened; a failed Open() never gets as far as the list.
            RefusedLinesFile list(RefusedList);
            // The job is handed the list's Commit() as a callback and so decides when, and
            // whether, the list is committed.
            const batch::FileJobOutcome outcome =
                Job.Run(list, Grids.get(), [&list] { return list.Commit(); });
            Result.Converted = outcome.Lines.Rows;
            Result.Refused = outcome.Lines.Refused;
            Result.Replaced = list.Replaced();
            Result.Cancelled = outcome.Cancelled;
            // The job's own failure goes before one of the list.
            Result.Failure = outcome.Failure ? outcome.Failure : list.Failure();
        }
    } catch (const std::bad_alloc&) {
        Result.Failure = batch::FileError{.Failed = batch::FileError::Step::Write,
                                          .File = Output,
                                          .ShownName = support::Utf8Name(Output),
                                          .Code = std::make_error_code(std::errc::not_enough_memory),
                                          .Reason = "out of memory"};
    } catch (const std::exception& failure) {
        Result.Failure = batch::FileError{.Failed = batch::FileError::Step::Write,
                                          .File = Output,
                                          .ShownName = support::Utf8Name(Output),
                                          .Code = std::make_error_code(std::errc::io_error),
                                          .Reason = failure.what()};
    }
    // Must stay last, after the handlers too: a thread that sees Done as true also sees everything
    // written to Result before it.
    Done.store(true);
}

} // namespace trmap::form
