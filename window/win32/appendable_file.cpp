// The export file on Windows: CreateFileW on the UTF-16 name, so that any name the save dialog
// returns can be opened, and the system's own reason when it fails.
#include "window/form/appendable_file.h"

#include "window/win32/system_error_text.h"
#include "window/win32/wide_text.h"

#include <windows.h>

#include <algorithm>
#include <system_error>

namespace trmap::form {

namespace {

// A code of GetLastError with the system's text; libstdc++'s system category maps the Windows
// codes onto std::errc.
template <class Error = FileAccessError> [[noreturn]] void ThrowSystemReason(DWORD error) {
    throw Error(std::error_code(static_cast<int>(error), std::system_category()),
                win32::SystemErrorText(error));
}

HANDLE HandleOf(std::intptr_t descriptor) {
    return reinterpret_cast<HANDLE>(descriptor);
}

std::intptr_t OpenForAppending(const std::string& name, bool emptied) {
    const DWORD access = emptied ? GENERIC_WRITE : GENERIC_READ | GENERIC_WRITE;
    const HANDLE file =
        ::CreateFileW(win32::Wide(name).c_str(), access, FILE_SHARE_READ, nullptr,
                      emptied ? CREATE_ALWAYS : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        ThrowSystemReason<FileOpenError>(::GetLastError());
    }
    return reinterpret_cast<std::intptr_t>(file);
}

bool IsDiskFile(HANDLE file) {
    return ::GetFileType(file) == FILE_TYPE_DISK;
}

std::int64_t SizeOf(HANDLE file) {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size)) {
        ThrowSystemReason(::GetLastError());
    }
    return size.QuadPart;
}

// Returns 0 when everything was written, else the system's error code.
DWORD WriteAll(HANDLE file, std::string_view bytes) {
    LARGE_INTEGER end{};
    if (!::SetFilePointerEx(file, end, nullptr, FILE_END)) {
        return ::GetLastError();
    }
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) {
            return ::GetLastError();
        }
        if (written == 0) {
            return ERROR_WRITE_FAULT;
        }
        bytes.remove_prefix(written);
    }
    return 0;
}

} // namespace

std::string FullPathOf(const std::string& name) {
    const std::wstring wide = win32::Wide(name);
    const DWORD room = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (room == 0) {
        return name;
    }
    std::wstring path(room, L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), room, path.data(), nullptr);
    if (length == 0 || length >= room) {
        return name;
    }
    path.resize(length);
    return win32::Utf8(path);
}

bool Exists(const std::string& name) {
    return ::GetFileAttributesW(win32::Wide(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

AppendableFile::AppendableFile(const std::string& name, bool emptied)
    : Descriptor(OpenForAppending(name, emptied)) {}

AppendableFile::~AppendableFile() {
    if (Descriptor >= 0) {
        ::CloseHandle(HandleOf(Descriptor));
    }
}

std::int64_t AppendableFile::Size() const {
    const HANDLE file = HandleOf(Descriptor);
    return IsDiskFile(file) ? SizeOf(file) : 0;
}

std::string AppendableFile::Read(std::int64_t offset, std::size_t count) const {
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        OVERLAPPED at{};
        const std::uint64_t position = static_cast<std::uint64_t>(offset) + filled;
        at.Offset = static_cast<DWORD>(position);
        at.OffsetHigh = static_cast<DWORD>(position >> 32);
        DWORD got = 0;
        if (!::ReadFile(HandleOf(Descriptor), bytes.data() + filled,
                        static_cast<DWORD>(count - filled), &got, &at)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_HANDLE_EOF) {
                break;
            }
            ThrowSystemReason(error);
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    bytes.resize(filled);
    return bytes;
}

void AppendableFile::Append(std::string_view bytes) const {
    const HANDLE file = HandleOf(Descriptor);
    const bool diskFile = IsDiskFile(file);
    const std::int64_t before = diskFile ? SizeOf(file) : 0;
    const DWORD error = WriteAll(file, bytes);
    if (error == 0) {
        return;
    }
    // A part of the bytes may be in the file: without it the next append starts where the
    // last whole line ends. The write's reason is the one to tell, whatever the cut says.
    if (diskFile) {
        LARGE_INTEGER size{};
        size.QuadPart = before;
        if (::SetFilePointerEx(file, size, nullptr, FILE_BEGIN)) {
            ::SetEndOfFile(file);
        }
    }
    ThrowSystemReason(error);
}

void AppendableFile::Close() {
    const HANDLE file = HandleOf(Descriptor);
    Descriptor = -1;
    if (!::CloseHandle(file)) {
        ThrowSystemReason(::GetLastError());
    }
}

} // namespace trmap::form
