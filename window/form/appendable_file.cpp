#include "window/form/appendable_file.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace trmap::form {

namespace {

// Read and write permission for everyone, less the umask, as any new text file gets.
constexpr mode_t NewFileMode = 0666;

// errno with its text in the language of the C library's messages (LC_MESSAGES), which the
// window sets from the environment.
template <class Error = FileAccessError> [[noreturn]] void ThrowSystemReason(int error) {
    const std::error_code code(error, std::generic_category());
    throw Error(code, code.message());
}

int OpenForAppending(const std::string& name, bool emptied) {
    const int access = emptied ? O_WRONLY | O_TRUNC : O_RDWR;
    const int descriptor =
        ::open(name.c_str(), access | O_CREAT | O_APPEND | O_CLOEXEC, NewFileMode);
    if (descriptor < 0) {
        ThrowSystemReason<FileOpenError>(errno);
    }
    return descriptor;
}

struct stat StatusOf(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        ThrowSystemReason(errno);
    }
    return status;
}

// Returns 0 when everything was written, else the system's error number.
int WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : EIO;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The descriptor kept in the handle's place.
int Fd(std::intptr_t descriptor) {
    return static_cast<int>(descriptor);
}

} // namespace

std::string FullPathOf(const std::string& name) {
    if (name.starts_with('/')) {
        return name;
    }
    char folder[PATH_MAX];
    if (::getcwd(folder, sizeof folder) == nullptr) {
        return name;
    }
    std::string path = folder;
    if (!path.ends_with('/')) {
        path += '/';
    }
    return path + name;
}

bool Exists(const std::string& name) {
    struct stat status {};
    return ::lstat(name.c_str(), &status) == 0;
}

AppendableFile::AppendableFile(const std::string& name, bool emptied)
    : Descriptor(OpenForAppending(name, emptied)) {}

AppendableFile::~AppendableFile() {
    if (Descriptor >= 0) {
        ::close(Fd(Descriptor));
    }
}

std::int64_t AppendableFile::Size() const {
    const struct stat status = StatusOf(Fd(Descriptor));
    return S_ISREG(status.st_mode) ? static_cast<std::int64_t>(status.st_size) : 0;
}

std::string AppendableFile::Read(std::int64_t offset, std::size_t count) const {
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t got = ::pread(Fd(Descriptor), bytes.data() + filled, count - filled,
                                    static_cast<off_t>(offset) + static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ThrowSystemReason(errno);
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

void AppendableFile::Append(std::string_view bytes) const {
    const struct stat before = StatusOf(Fd(Descriptor));
    const int error = WriteAll(Fd(Descriptor), bytes);
    if (error == 0) {
        return;
    }
    // A part of the bytes may be in the file: without it the next append starts where the
    // last whole line ends. The write's reason is the one to tell, whatever the cut says.
    if (S_ISREG(before.st_mode)) {
        [[maybe_unused]] const int cut = ::ftruncate(Fd(Descriptor), before.st_size);
    }
    ThrowSystemReason(error);
}

void AppendableFile::Close() {
    const int descriptor = Fd(Descriptor);
    Descriptor = -1;
    if (::close(descriptor) != 0 && errno != EINTR) {
        ThrowSystemReason(errno);
    }
}

} // namespace trmap::form
