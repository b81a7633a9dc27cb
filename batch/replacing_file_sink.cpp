#include "batch/replacing_file_sink.h"

#include "support/utf8_path.h"
#include "support/utf8_text.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <fcntl.h>
#include <system_error>
#include <optional>
#include <utility>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace batch {
namespace {

// New files beside FILE tried before giving up: names taken by other runs are skipped.
constexpr int TemporaryNameTries = 100;

int ProcessId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<int>(::getpid());
#endif
}

// Creates `path`, which must not exist, for writing bytes as they are; -1 and errno on failure.
int CreateNew(const std::filesystem::path& path) {
#ifdef _WIN32
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
}

// Opens the existing `path` for writing; -1 and errno on failure.
int OpenExisting(const std::filesystem::path& path) {
#ifdef _WIN32
    return _wopen(path.c_str(), _O_WRONLY | _O_BINARY);
#else
    return ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
#endif
}

// Whether an open file is a file on a disk (not a device, a pipe or a console).
bool IsRegularFile(int descriptor) {
#ifdef _WIN32
    return GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor))) == FILE_TYPE_DISK;
#else
    struct stat state {};
    return ::fstat(descriptor, &state) == 0 && S_ISREG(state.st_mode);
#endif
}

int CloseDescriptor(int descriptor) {
#ifdef _WIN32
    return _close(descriptor);
#else
    return ::close(descriptor);
#endif
}

#ifdef _WIN32

// The system's text for a Windows error code, in English like sjtsk's other messages, as UTF-8
// and without its final full stop and line end.
std::string WindowsReason(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD flags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    DWORD length =
        FormatMessageW(flags, nullptr, code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                       reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) {
        length =
            FormatMessageW(flags, nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    }
    if (length == 0) {
        return "Windows error " + std::to_string(code);
    }
    std::wstring wide(text, length);
    LocalFree(text);
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.' ||
                             wide.back() == L' ')) {
        wide.pop_back();
    }
    return support::Utf8Name(std::filesystem::path(wide));
}

// Puts `from` in the place of `to`, replacing it; nothing when done, else the system's error
// and its text.
std::optional<std::pair<std::error_code, std::string>> Replace(const std::filesystem::path& from,
                                                               const std::filesystem::path& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return std::nullopt;
    }
    const DWORD cause = GetLastError();
    return std::pair{std::error_code(static_cast<int>(cause), std::system_category()),
                     WindowsReason(cause)};
}

#else

std::optional<std::pair<std::error_code, std::string>> Replace(const std::filesystem::path& from,
                                                               const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error) {
        return std::nullopt;
    }
    return std::pair{error, error.message()};
}

#endif

FileError CannotWrite(const std::filesystem::path& file, const std::string& shownName, int cause,
                      const std::string& fallback = "open failed") {
    return FileErrorOf(FileError::Step::Write, file, shownName, cause, fallback);
}

FileError CannotWrite(const std::filesystem::path& file, const std::string& shownName,
                      std::error_code code, std::string reason) {
    return FileError{.Failed = FileError::Step::Write,
                     .File = file,
                     .ShownName = shownName,
                     .Code = code,
                     .Reason = std::move(reason)};
}

} // namespace

std::variant<std::unique_ptr<ReplacingFileSink>, FileError>
ReplacingFileSink::Create(std::string_view name, Start start) {
    const std::string shown = support::ShownText(name, support::ShownPathLength);
    std::filesystem::path target = support::PathFromUtf8(name);
    std::error_code error;
    if (std::filesystem::is_directory(target, error)) {
        return CannotWrite(target, shown, std::make_error_code(std::errc::is_a_directory),
                           "it is a directory");
    }
    // An existing FILE must be one that may be written: a read-only file is not replaced, as
    // the shell's '>' would not write it. A device or a pipe (/dev/null, NUL) cannot be
    // replaced and is written to as it is.
    errno = 0;
    const int existing = OpenExisting(target);
    if (existing >= 0) {
        if (!IsRegularFile(existing)) {
            return std::unique_ptr<ReplacingFileSink>(
                new ReplacingFileSink(shown, target, {}, existing));
        }
        CloseDescriptor(existing);
    } else if (errno != ENOENT) {
        return CannotWrite(target, shown, errno);
    }
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) {
        // The file the link names is replaced; the link stays.
        target = std::filesystem::canonical(target, error);
        if (error) {
            return CannotWrite(target, shown, error, error.message());
        }
    }
    const std::filesystem::path folder = target.parent_path();
    const std::filesystem::path base = target.filename();
    int cause = 0;
    for (int k = 0; k < TemporaryNameTries; ++k) {
        std::filesystem::path temporary = folder / base;
        temporary += ".sjtsk-" + std::to_string(ProcessId()) + "-" + std::to_string(k) + ".tmp";
        errno = 0;
        const int descriptor = CreateNew(temporary);
        if (descriptor >= 0) {
            // A replaced file keeps who may read and write it.
            const std::filesystem::file_status old = std::filesystem::status(target, error);
            if (!error && std::filesystem::exists(old)) {
                std::filesystem::permissions(temporary, old.permissions(), error);
            }
            std::unique_ptr<ReplacingFileSink> sink(
                new ReplacingFileSink(shown, target, std::move(temporary), descriptor));
            if (start == Start::WithOldBytes && std::filesystem::exists(old)) {
                if (auto failure = sink->CopyOldBytes()) {
                    return std::move(*failure);
                }
            }
            return sink;
        }
        cause = errno;
        if (cause != EEXIST) {
            break;
        }
    }
    return CannotWrite(target, shown, cause);
}

ReplacingFileSink::ReplacingFileSink(std::string shownName, std::filesystem::path target,
                                     std::filesystem::path temporary, int descriptor)
    : ShownName(std::move(shownName)), Target(std::move(target)), Temporary(std::move(temporary)),
      Descriptor(descriptor), Out(descriptor) {}

std::optional<FileError> ReplacingFileSink::CopyOldBytes() {
    std::ifstream old(Target, std::ios::binary);
    std::array<char, 1 << 16> chunk{};
    while (old) {
        old.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(old.gcount());
        if (!Out.Write(std::string_view(chunk.data(), got))) {
            return CannotWrite(Target, ShownName, Out.FailureCode(), "write failed");
        }
        Kept += got;
    }
    if (old.bad() || !old.eof()) {
        return FileError{.Failed = FileError::Step::Read,
                         .File = Target,
                         .ShownName = ShownName,
                         .Code = std::make_error_code(std::errc::io_error),
                         .Reason = "read failed"};
    }
    return std::nullopt;
}

ReplacingFileSink::~ReplacingFileSink() {
    Discard();
}

void ReplacingFileSink::Discard() {
    if (Descriptor >= 0) {
        CloseDescriptor(std::exchange(Descriptor, -1));
    }
    if (!Temporary.empty()) {
        std::error_code ignored; // nothing more to do about a file that will not go
        std::filesystem::remove(std::exchange(Temporary, {}), ignored);
    }
}

std::optional<FileError> ReplacingFileSink::Commit() {
    if (!Out.Flush()) {
        const int cause = Out.FailureCode();
        Discard();
        return CannotWrite(Target, ShownName, cause, "write failed");
    }
    errno = 0;
    if (CloseDescriptor(std::exchange(Descriptor, -1)) != 0) {
        const int cause = errno;
        Discard();
        return CannotWrite(Target, ShownName, cause);
    }
    if (Temporary.empty()) {
        return std::nullopt; // a device or pipe, written to directly
    }
    if (auto failure = Replace(Temporary, Target)) {
        Discard();
        return CannotWrite(Target, ShownName, failure->first, std::move(failure->second));
    }
    Temporary.clear();
    return std::nullopt;
}

} // namespace batch
