// sjtsk: batch conversion of geographic coordinates to S-JTSK plane coordinates.
#include "batch/batch.h"
#include "batch/file_job.h"
#include "batch/replacing_file_sink.h"
#include "cli/command_line.h"
#include "cli/options.h"
#include "cli/sheet_export.h"
#include "cli/standard_streams.h"
#include "geodesy/official/official_grids.h"
#include "support/data_directory.h"
#include "support/utf8_path.h"
#include "support/utf8_text.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include <unistd.h>

namespace {

int UsageFailure(std::string_view reason) {
    std::cerr << "sjtsk: " << reason << '\n' << cli::ShortUsageText();
    return cli::ExitUsage;
}

// The output of a sheet export: standard output, or with -o FILE the file it replaces at the end.
struct Output {
    std::unique_ptr<batch::ReplacingFileSink> File;
    batch::DescriptorSink Standard{STDOUT_FILENO};
    batch::OutputSink& Sink() { return File ? static_cast<batch::OutputSink&>(*File) : Standard; }
};

// With -o FILE: FILE takes the sheets when the export is complete; else it stays as it was and
// the status tells a failure.
int Finished(Output& output, int status) {
    if (!output.File) {
        return status;
    }
    if (status != batch::ExitAllConverted) {
        return batch::ExitSomeFailed; // the destructor removes the new file
    }
    if (const auto failure = output.File->Commit()) {
        std::cerr << "sjtsk: " << failure->Text() << '\n';
        return batch::ExitSomeFailed;
    }
    return status;
}

// The conversion of the points, by the file job: FILE (or standard input) into -o FILE (or
// standard output). A run whose only failures are refused lines is complete.
int ConvertPoints(const cli::Options& options) {
    batch::DescriptorSink standardOutput(STDOUT_FILENO);
    batch::JobEnds ends;
    ends.InputStream = &std::cin;
    ends.OutputStream = &standardOutput;
    if (options.File && *options.File != "-") {
        ends.InputName = *options.File;
    }
    if (options.Output && *options.Output != "-") {
        ends.OutputName = *options.Output;
    }
    batch::FileJob job(ends, options);
    if (const auto failure = job.Open()) {
        return UsageFailure(failure->Text());
    }
    std::optional<geodesy::OfficialGrids> grids;
    if (cli::NeedsOfficialGrids(options)) {
        // Throws GridFileError naming the missing or damaged file.
        grids = geodesy::LoadOfficialGrids(support::DataDirectory());
    }
    if (!options.File && cli::InputIsConsole()) {
        std::cerr << cli::ConsoleInputHint();
    }
    batch::MessageLines messages(std::cerr);
    const batch::FileJobOutcome outcome = job.Run(messages, grids ? &*grids : nullptr);
    const batch::LinesOutcome& lines = outcome.Lines;
    if (lines.InputFailed) {
        std::cerr << "sjtsk: the input could not be read to its end\n";
    }
    if (lines.OutputFailed) {
        // The reason of the failed write, as sjtsk gives it for standard output too.
        std::cerr << "sjtsk: cannot write the output"
                  << (outcome.Failure ? ": " + outcome.Failure->Reason
                                      : (standardOutput.FailureReason().empty()
                                             ? std::string()
                                             : ": " + standardOutput.FailureReason()))
                  << '\n';
    } else if (outcome.Failure && outcome.Failure->Failed == batch::FileError::Step::Write) {
        std::cerr << "sjtsk: " << outcome.Failure->Text() << '\n';
    }
    const bool anyFailed = lines.Refused > 0 || !outcome.Complete();
    return anyFailed ? batch::ExitSomeFailed : batch::ExitAllConverted;
}

int Run(int argc, char** argv) {
    const std::vector<std::string> texts = cli::CommandLineArguments(argc, argv);
    const std::vector<std::string_view> arguments(texts.begin(), texts.end());
    const auto parsed = cli::ParseOptions(arguments);
    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        return UsageFailure(error->Reason);
    }
    const cli::Options& options = std::get<cli::Options>(parsed);
    if (options.Help) {
        std::cout << cli::UsageText();
        return std::cout.flush() ? batch::ExitAllConverted : batch::ExitSomeFailed;
    }
    if (options.Version) {
        std::cout << cli::VersionText();
        return std::cout.flush() ? batch::ExitAllConverted : batch::ExitSomeFailed;
    }
    if (!cli::ExportsSheets(options)) {
        return ConvertPoints(options);
    }
    Output output;
    if (options.Output && *options.Output != "-") {
        auto created = batch::ReplacingFileSink::Create(*options.Output);
        if (const auto* failure = std::get_if<batch::FileError>(&created)) {
            return UsageFailure(failure->Text());
        }
        output.File = std::move(std::get<0>(created));
    }
    // Throws GridFileError naming the missing or damaged file.
    const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(support::DataDirectory());
    return Finished(output, cli::ExportSheets(options, grids, output.Sink(), std::cerr));
}

} // namespace

int main(int argc, char** argv) {
    const cli::StandardStreams streams;
    std::ios::sync_with_stdio(false);
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // The reason may quote a file name from the environment (a grid's): shown escaped.
        std::cerr << "sjtsk: " << support::ShownText(error.what(), 2 * support::ShownPathLength)
                  << '\n';
    } catch (...) {
        std::cerr << "sjtsk: an unknown error stopped the run\n";
    }
    return batch::ExitSomeFailed;
}
