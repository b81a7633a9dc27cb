#include "geodesy/data_directory.h"

#include <cstdlib>
#include <system_error>

namespace geodesy {

std::filesystem::path ChooseDataDirectory(const char* environmentValue,
                                          const std::filesystem::path& executable,
                                          const std::filesystem::path& sourceData) {
    if (environmentValue != nullptr && *environmentValue != '\0') {
        return environmentValue;
    }
    if (!executable.empty()) {
        const std::filesystem::path installed =
            executable.parent_path() / ".." / "share" / "dirudevivuda";
        std::error_code error;
        if (std::filesystem::is_directory(installed, error)) {
            return installed;
        }
    }
    return sourceData;
}

std::filesystem::path DataDirectory() {
    std::error_code error;
    // Linux names the running executable here; on failure the path stays empty.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return ChooseDataDirectory(std::getenv("DIRUDEVIVUDA_DATA"), executable, DIRU_SOURCE_DATA_DIR);
}

} // namespace geodesy
