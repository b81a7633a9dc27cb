/*
 * Builds the argument list in one of two ways, chosen when compiling: on Windows from the system's
 * own UTF-16 command line, elsewhere straight from argv.
 */
#include "cli/command_line.h"
#include "support/program_error.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h:
#include <shellapi.h>

#include <memory>
#include <stdexcept>
#endif

namespace cli {

#ifdef _WIN32

namespace {

std::string Utf8FromUtf16(const wchar_t* text) {
    // The length -1 makes the call count the terminating zero as well, so even an empty argument
    // gives 1 and a result of 0 means failure.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) {
        throw support::ProgramError("cannot read the command line");
    }
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
    utf8.pop_back(); // the terminating zero
    return utf8;
}

struct LocalFreer {
    void operator()(wchar_t** arguments) const { LocalFree(arguments); }
};

} // namespace

std::vector<std::string> CommandLineArguments(int, char**) {
    int count = 0;
    // CommandLineToArgvW returns the pointers and their texts in one block, which a single
    // LocalFree releases, also when a conversion below throws.
    const std::unique_ptr<wchar_t*, LocalFreer> arguments(
        CommandLineToArgvW(GetCommandLineW(), &count));
    if (!arguments) {
        throw support::ProgramError("cannot read the command line");
    }
    std::vector<std::string> utf8;
    for (int i = 1; i < count; ++i) {
        utf8.push_back(Utf8FromUtf16(arguments.get()[i]));
    }
    return utf8;
}

#else

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    // With argc 0 there is no program name to step over, and the range is empty.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

#endif

} // namespace cli
