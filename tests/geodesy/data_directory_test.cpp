/*
 * Checks how the grid folder is chosen from an environment value and the program's path. Each test
 * gets its own temporary tree holding only an empty bin/, then adds folders to it, since which
 * folders exist decides the result when the environment gives none.
 */
#include "geodesy/data_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace geodesy {
namespace {

namespace fs = std::filesystem;

// Where an installed program's grids are: beside its bin/ on Linux, beside the .exe on Windows.
#ifdef _WIN32
const fs::path InstalledData = fs::path("bin") / "data";
#else
const fs::path InstalledData = fs::path("share") / "dirudevivuda";
#endif

class DataDirectoryTest : public testing::Test {
protected:
    // The process id keeps test processes running at once apart; clearing first drops folders left
    // by an aborted run, which would change the choice.
    void SetUp() override {
        Root = fs::temp_directory_path() / ("diru_data_dir_" + std::to_string(::getpid()));
        fs::remove_all(Root);
        fs::create_directories(Root / "bin");
    }
    void TearDown() override { fs::remove_all(Root); }

    fs::path Executable() const { return Root / "bin" / "sjtsk"; }

    fs::path Root;
};

TEST_F(DataDirectoryTest, TheEnvironmentAloneWhenSet) {
    EXPECT_EQ(ChooseDataDirectory("/my/grids", Executable()), "/my/grids");
    // Repeated with an installed folder present, to show the environment value still wins.
    fs::create_directories(Root / InstalledData);
    EXPECT_EQ(ChooseDataDirectory("/my/grids", Executable()), "/my/grids");
    EXPECT_EQ(DataDirectoryCandidates("/my/grids", Executable()).size(), 1U);
}

TEST_F(DataDirectoryTest, ThenTheInstalledFolderThenDataBesideTheProgram) {
    fs::create_directories(Root / "bin" / "data");
#ifdef _WIN32
    EXPECT_TRUE(fs::equivalent(ChooseDataDirectory(nullptr, Executable()), Root / "bin" / "data"));
#else
    // An empty value counts as unset. This check must precede creating the installed folder, which
    // would win. equivalent compares folders on disk, so differently spelled paths match.
    EXPECT_TRUE(fs::equivalent(ChooseDataDirectory("", Executable()), Root / "bin" / "data"));
    fs::create_directories(Root / InstalledData);
    EXPECT_TRUE(fs::equivalent(ChooseDataDirectory(nullptr, Executable()), Root / InstalledData));
#endif
}

// Without any, the error names every folder looked in, and no folder of the build machine is
// among them.
TEST_F(DataDirectoryTest, NoFolderNamesWhereItLooked) {
    try {
        ChooseDataDirectory(nullptr, Executable());
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        for (const fs::path& candidate : DataDirectoryCandidates(nullptr, Executable())) {
            EXPECT_NE(message.find(candidate.string()), std::string::npos) << message;
        }
        EXPECT_NE(message.find("DIRUDEVIVUDA_DATA"), std::string::npos) << message;
    }
    EXPECT_THROW(ChooseDataDirectory(nullptr, ""), std::runtime_error);
    for (const fs::path& candidate : DataDirectoryCandidates(nullptr, Executable())) {
        // rfind from position 0 can match only at the start: Root/bin/data gives 0, a path outside
        // Root gives npos.
        EXPECT_EQ(candidate.string().rfind(Root.string(), 0), 0U) << candidate;
    }
}

} // namespace
} // namespace geodesy
