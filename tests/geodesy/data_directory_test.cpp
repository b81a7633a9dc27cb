#include "geodesy/data_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace geodesy {
namespace {

// Where an installed program's grids are: beside its bin/ on Linux, beside the .exe on Windows.
#ifdef _WIN32
const std::filesystem::path InstalledData = std::filesystem::path("bin") / "data";
#else
const std::filesystem::path InstalledData = std::filesystem::path("share") / "dirudevivuda";
#endif

TEST(DataDirectory, TheEnvironmentThenTheInstalledShareThenTheSourceTree) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("diru_data_dir_" + std::to_string(::getpid()));
    const std::filesystem::path executable = root / "bin" / "sjtsk";
    const std::filesystem::path source = "/src/data";
    std::filesystem::create_directories(root / "bin");

    EXPECT_EQ(ChooseDataDirectory("/my/grids", executable, source), "/my/grids");
    EXPECT_EQ(ChooseDataDirectory(nullptr, executable, source), source);
    EXPECT_EQ(ChooseDataDirectory("", executable, source), source);
    EXPECT_EQ(ChooseDataDirectory(nullptr, "", source), source);

    std::filesystem::create_directories(root / InstalledData);
    EXPECT_TRUE(std::filesystem::equivalent(ChooseDataDirectory(nullptr, executable, source),
                                            root / InstalledData));
    EXPECT_EQ(ChooseDataDirectory("/my/grids", executable, source), "/my/grids");
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace geodesy
