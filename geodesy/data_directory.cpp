/*
 * Chooses the folder that the grids are read from. DataDirectory gathers the environment variable
 * and the program's path by the platform's own means and hands both to ChooseDataDirectory, which
 * works from its arguments alone and the state of the disk. DataDirectoryCandidates sets the order
 * of the search; a folder named by the variable is taken untested, the others only if they exist.
 */
#include "geodesy/data_directory.h"

#include "geodesy/utf8_path.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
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
            // The length leaves out the terminator; without this cut the buffer's spare zeros
            // would become part of the path.
            name.resize(length);
            return name;
        }
        // The buffer grows from 260 to 520 to 1040 characters and so on, until the name fits with
        // its terminator.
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
    // Copied at once, since a later change of the environment may overwrite what getenv points to.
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

std::vector<std::filesystem::path>
DataDirectoryCandidates(const char* environmentValue, const std::filesystem::path& executable) {
    if (environmentValue != nullptr && *environmentValue != '\0') {
        return {PathFromUtf8(environmentValue)};
    }
    // An empty path has an empty parent, which would make the candidates relative to the current
    // working folder.
    if (executable.empty()) {
        return {};
    }
    const std::filesystem::path folder = executable.parent_path();
    // Normalised as text, without following links: /opt/x/bin and ../share/dirudevivuda give
    // /opt/x/share/dirudevivuda.
    std::vector<std::filesystem::path> candidates = {
        (folder / InstalledDataFromProgram()).lexically_normal()};
#ifndef _WIN32
    candidates.push_back(folder / "data");
#endif
    return candidates;
}

std::filesystem::path ChooseDataDirectory(const char* environmentValue,
                                          const std::filesystem::path& executable) {
    const std::vector<std::filesystem::path> candidates =
        DataDirectoryCandidates(environmentValue, executable);
    // Must stay the same test as in DataDirectoryCandidates: it is what guarantees that front()
    // has an element.
    const bool fromEnvironment = environmentValue != nullptr && *environmentValue != '\0';
    if (fromEnvironment) {
        return candidates.front();
    }
    std::string lookedIn;
    for (const std::filesystem::path& candidate : candidates) {
        // With an error code, a folder that cannot be examined counts as absent and the search
        // goes on instead of throwing.
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
        // Each name leaves its closing quote to the next one or to the final message, so a and b
        // read 'a', 'b'.
        lookedIn += (lookedIn.empty() ? "'" : "', '") + Utf8Name(candidate);
    }
    if (candidates.empty()) {
        throw std::runtime_error("no folder of grids: the program's own folder is unknown; set "
                                 "DIRUDEVIVUDA_DATA to the folder of the grids");
    }
    throw std::runtime_error("no folder of grids: looked in " + lookedIn +
                             "'; set DIRUDEVIVUDA_DATA to the folder of the grids");
}

std::filesystem::path DataDirectory() {
    const std::optional<std::string> variable = DataVariable();
    // The string behind c_str() lives in variable, which outlasts the call.
    return ChooseDataDirectory(variable ? variable->c_str() : nullptr, ExecutablePath());
}

} // namespace geodesy
