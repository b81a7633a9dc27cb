// sjtsk: batch conversion of geographic coordinates to S-JTSK plane coordinates.
#include "batch/batch.h"
#include "cli/command_line.h"
#include "cli/input_file.h"
#include "cli/options.h"
#include "cli/replacing_file_sink.h"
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

// Where the output goes: standard output, or with -o FILE the file it replaces at the end.
struct Output {
    std::unique_ptr<cli::ReplacingFileSink> File;
    batch::DescriptorSink Standard{STDOUT_FILENO};
    batch::OutputSink& Sink() { return File ? static_cast<batch::OutputSink&>(*File) : Standard; }
};

// With -o FILE: FILE takes the output when the run is complete; else it stays as it was and
// the status tells a failure. A run whose only failures are refused lines is complete.
int Finished(Output& output, int status, bool complete) {
    if (!output.File) {
        return status;
    }
    if (!complete) {
        return batch::ExitSomeFailed; // the destructor removes the new file
    }
    if (const std::string failure = output.File->Commit(); !failure.empty()) {
        std::cerr << "sjtsk: " << failure << '\n';
        return batch::ExitSomeFailed;
    }
    return status;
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
    const bool readsFile = !cli::ExportsSheets(options) && options.File && *options.File != "-";
    std::ifstream file;
    if (readsFile) {
        if (const std::string failure = cli::OpenInputFile(*options.File, file); !failure.empty()) {
            return UsageFailure(failure);
        }
    }
    Output output;
    if (options.Output && *options.Output != "-") {
        auto created = cli::ReplacingFileSink::Create(*options.Output);
        if (const auto* failure = std::get_if<std::string>(&created)) {
            return UsageFailure(*failure);
        }
        output.File = std::move(std::get<0>(created));
    }
    std::optional<geodesy::OfficialGrids> grids;
    if (cli::NeedsOfficialGrids(options)) {
        // Throws GridFileError naming the missing or damaged file.
        grids = geodesy::LoadOfficialGrids(support::DataDirectory());
    }
    const geodesy::OfficialGrids* official = grids ? &*grids : nullptr;
    if (cli::ExportsSheets(options)) {
        const int status = cli::ExportSheets(options, *official, output.Sink(), std::cerr);
        return Finished(output, status, status == batch::ExitAllConverted);
    }
    std::istream& in = readsFile ? static_cast<std::istream&>(file) : std::cin;
    if (!options.File && cli::InputIsConsole()) {
        std::cerr << cli::ConsoleInputHint();
    }
    const int status = batch::ConvertStream(in, output.Sink(), std::cerr, options, official);
    const bool inputRead = !in.bad();
    // Closed before FILE is replaced: Windows replaces no file that is open, and FILE may be
    // the input itself ("sjtsk -o points.txt points.txt").
    file.close();
    return Finished(output, status, inputRead && output.Sink().FailureReason().empty());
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
