#pragma once
// A file that could not be opened, read or written, and the system's reason.
#include <filesystem>
#include <string>
#include <system_error>

namespace batch {

struct FileError {
    enum class Step {
        Open,  // opening an input
        Read,  // reading an input (or an input that is a folder)
        Write, // making, writing, closing or putting in place an output
    };
    Step Failed = Step::Write;
    std::filesystem::path File;
    std::string ShownName; // the name as the user gave it, UTF-8, escaped for messages
    std::error_code Code;  // the system's error, or one of std::errc standing for ours
    std::string Reason;    // Code in English ("No space left on device", "it is a directory")

    // sjtsk's message: "cannot write 'out.csv': No space left on device".
    std::string Text() const;
};

// The error of `step` on `file` for errno `cause` (0: an error without one, told as `fallback`).
FileError FileErrorOf(FileError::Step step, const std::filesystem::path& file,
                      const std::string& shownName, int cause, const std::string& fallback);

} // namespace batch
