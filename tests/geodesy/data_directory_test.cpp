#include "geodesy/data_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace geodesy {
namespace {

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

    std::filesystem::create_directories(root / "share" / "dirudevivuda");
    EXPECT_TRUE(std::filesystem::equivalent(ChooseDataDirectory(nullptr, executable, source),
                                            root / "share" / "dirudevivuda"));
    EXPECT_EQ(ChooseDataDirectory("/my/grids", executable, source), "/my/grids");
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace geodesy
