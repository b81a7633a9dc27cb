// sjtsk: batch conversion of geographic coordinates to S-JTSK plane coordinates.
#include "batch/batch.h"
#include "cli/command_line.h"
#include "cli/options.h"
#include "cli/sheet_export.h"
#include "cli/standard_streams.h"
#include "geodesy/data_directory.h"
#include "geodesy/official_grids.h"
#include "geodesy/utf8_path.h"
#include "geodesy/utf8_text.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace {

int UsageFailure(std::string_view reason) {
    std::cerr << "sjtsk: " << reason << '\n' << sjtsk::ShortUsageText();
    return sjtsk::ExitUsage;
}

// Why the file named by UTF-8 `name` cannot be read, or nothing when it can.
std::string OpenFailure(const std::string& name, std::ifstream& file) {
    const std::filesystem::path path = geodesy::PathFromUtf8(name);
    const std::string shown = geodesy::ShownText(name, geodesy::ShownPathLength);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return "cannot read '" + shown + "': it is a directory";
    }
    errno = 0;
    file.open(path, std::ios::binary);
    if (!file) {
        const int cause = errno;
        return "cannot open '" + shown +
               "': " + (cause != 0 ? std::generic_category().message(cause) : "open failed");
    }
    return {};
}

int Run(int argc, char** argv) {
    const std::vector<std::string> texts = sjtsk::CommandLineArguments(argc, argv);
    const std::vector<std::string_view> arguments(texts.begin(), texts.end());
    const auto parsed = sjtsk::ParseOptions(arguments);
    if (const auto* error = std::get_if<sjtsk::UsageError>(&parsed)) {
        return UsageFailure(error->Reason);
    }
    const sjtsk::Options& options = std::get<sjtsk::Options>(parsed);
    if (options.Help) {
        std::cout << sjtsk::UsageText();
        return std::cout.flush() ? sjtsk::ExitAllConverted : sjtsk::ExitSomeFailed;
    }
    if (options.Version) {
        std::cout << sjtsk::VersionText();
        return std::cout.flush() ? sjtsk::ExitAllConverted : sjtsk::ExitSomeFailed;
    }
    std::optional<geodesy::OfficialGrids> grids;
    if (sjtsk::NeedsOfficialGrids(options)) {
        // Throws GridFileError naming the missing or damaged file.
        grids = geodesy::LoadOfficialGrids(geodesy::DataDirectory());
    }
    const geodesy::OfficialGrids* official = grids ? &*grids : nullptr;
    sjtsk::DescriptorSink out(STDOUT_FILENO);
    if (sjtsk::ExportsSheets(options)) {
        return sjtsk::ExportSheets(options, *official, out, std::cerr);
    }
    if (!options.File || *options.File == "-") {
        return sjtsk::ConvertStream(std::cin, out, std::cerr, options, official);
    }
    std::ifstream file;
    if (const std::string failure = OpenFailure(*options.File, file); !failure.empty()) {
        return UsageFailure(failure);
    }
    return sjtsk::ConvertStream(file, out, std::cerr, options, official);
}

} // namespace

int main(int argc, char** argv) {
    const sjtsk::StandardStreams streams;
    std::ios::sync_with_stdio(false);
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // The reason may quote a file name from the environment (a grid's): shown escaped.
        std::cerr << "sjtsk: " << geodesy::ShownText(error.what(), 2 * geodesy::ShownPathLength)
                  << '\n';
    } catch (...) {
        std::cerr << "sjtsk: an unknown error stopped the run\n";
    }
    return sjtsk::ExitSomeFailed;
}
