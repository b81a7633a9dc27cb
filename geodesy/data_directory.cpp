#include "geodesy/data_directory.h"

#include "geodesy/utf8_path.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace geodesy {

namespace {

#ifdef _WIN32

// The running program's file, by its UTF-16 name; empty when Windows does not tell it.
std::filesystem::path ExecutablePath() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            return {};
        }
        if (length < name.size()) { // else the name was cut short
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);
    }
}

// DIRUDEVIVUDA_DATA as UTF-8; the narrow getenv would give it in the ANSI code page.
std::optional<std::string> DataVariable() {
    const wchar_t* value = _wgetenv(L"DIRUDEVIVUDA_DATA");
    return value != nullptr ? std::optional(Utf8Name(value)) : std::nullopt;
}

#else

// Linux names the running executable here; on failure the path stays empty.
std::filesystem::path ExecutablePath() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

std::optional<std::string> DataVariable() {
    const char* value = std::getenv("DIRUDEVIVUDA_DATA");
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

#endif

} // namespace

std::filesystem::path InstalledDataFromProgram() {
#ifdef _WIN32
    return "data";
#else
    return std::filesystem::path("..") / "share" / "dirudevivuda";
#endif
}

std::filesystem::path ChooseDataDirectory(const char* environmentValue,
                                          const std::filesystem::path& executable,
                                          const std::filesystem::path& sourceData) {
    if (environmentValue != nullptr && *environmentValue != '\0') {
        return PathFromUtf8(environmentValue);
    }
    if (!executable.empty()) {
        const std::filesystem::path installed =
            executable.parent_path() / InstalledDataFromProgram();
        std::error_code error;
        if (std::filesystem::is_directory(installed, error)) {
            return installed;
        }
    }
    return sourceData;
}

std::filesystem::path DataDirectory() {
    const std::optional<std::string> variable = DataVariable();
    return ChooseDataDirectory(variable ? variable->c_str() : nullptr, ExecutablePath(),
                               PathFromUtf8(DIRU_SOURCE_DATA_DIR));
}

} // namespace geodesy
