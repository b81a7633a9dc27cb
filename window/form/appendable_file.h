#pragma once
// A file opened with the operating system's own calls, so that a failure reports the system's
// reason, and an append that fails halfway can be cut back to the size the file had before.
// One implementation for POSIX systems (appendable_file.cpp) and one for Windows
// (window/win32/appendable_file.cpp).
#include "support/program_error.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace trmap::form {

// A file that cannot be created, opened or written: the system's error, and what() its text as
// the system gives it. The code is errno's in the generic category on POSIX systems and
// GetLastError's in the system category on Windows, so that it compares with std::errc on both.
struct FileAccessError : support::ProgramError {
    FileAccessError(std::error_code code, const std::string& systemText)
        : support::ProgramError(systemText), Code(code) {}
    std::error_code Code;
};

// A file that cannot be opened or created at all: its folder cannot be written, or the name
// leads nowhere.
struct FileOpenError : FileAccessError {
    using FileAccessError::FileAccessError;
};

// `name` (UTF-8) as a full path, as the system resolves it against the working directory;
// `name` itself when the working directory is gone.
std::string FullPathOf(const std::string& name);

// Whether something of that name (UTF-8) exists, a file or anything else.
bool Exists(const std::string& name);

class AppendableFile {
public:
    // Opens `name` (UTF-8) for appending and reading, creating it when missing; `emptied`
    // empties it first and opens it for writing only. Throws FileOpenError when it cannot.
    AppendableFile(const std::string& name, bool emptied);
    ~AppendableFile();
    AppendableFile(const AppendableFile&) = delete;
    AppendableFile& operator=(const AppendableFile&) = delete;

    // Bytes the file holds; 0 for a device, which holds nothing to keep.
    std::int64_t Size() const;
    // Up to `count` bytes from `offset`, fewer where the file ends.
    std::string Read(std::int64_t offset, std::size_t count) const;
    // Writes all of `bytes` at the end; on failure cuts the file back to the size it had before
    // and throws the system's reason.
    void Append(std::string_view bytes) const;
    // Closes the file; throws when the system reports that earlier writes did not make it.
    void Close();

private:
    // A POSIX file descriptor, or a Windows HANDLE's value; negative once closed.
    std::intptr_t Descriptor;
};

} // namespace trmap::form
