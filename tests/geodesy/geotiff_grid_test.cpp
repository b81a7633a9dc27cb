#include "geodesy/official_grids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace geodesy {
namespace {

const std::filesystem::path GridDirectory = DIRU_TEST_GRID_DIR;

// Node spacing and origin as the files' own ModelPixelScaleTag and ModelTiepointTag give them
// (PixelIsPoint: the tiepoint is the first node).
TEST(GeotiffGrid, PlacesTheNodesByTheFilesTags) {
    const GeotiffGrid table = LoadGeotiffGrid(GridDirectory / CorrectionGridFileName);
    EXPECT_EQ(table.Columns, 241u);
    EXPECT_EQ(table.Rows, 152u);
    EXPECT_EQ(table.Bands, 2u);
    EXPECT_EQ(table.FirstX, -908000.0L);
    EXPECT_EQ(table.FirstY, -930000.0L);
    EXPECT_EQ(table.StepX, 2000.0L);
    EXPECT_EQ(table.StepY, 2000.0L);
    ASSERT_TRUE(table.NoData.has_value());
    EXPECT_EQ(*table.NoData, -9999.0L);
    EXPECT_EQ(table.MetadataValue("positive_value", 0), "east");
    EXPECT_EQ(table.MetadataValue("constant_offset", 1), "-5000000");
    EXPECT_EQ(table.MetadataValue("TYPE", std::nullopt), "HORIZONTAL_OFFSET");

    const GeotiffGrid geoid = LoadGeotiffGrid(GridDirectory / QuasigeoidFileName);
    EXPECT_EQ(geoid.Columns, 306u);
    EXPECT_EQ(geoid.Rows, 175u);
    EXPECT_EQ(geoid.Bands, 1u);
    EXPECT_NEAR(geoid.FirstX, 11.7L, 1e-12L);
    EXPECT_NEAR(geoid.FirstY, 51.2L, 1e-9L);
    EXPECT_NEAR(geoid.StepX, 0.025L, 1e-12L);
    EXPECT_NEAR(geoid.StepY, 1.0L / 60.0L, 1e-11L);
    EXPECT_FALSE(geoid.NoData.has_value());
}

// A scratch directory of its own, removed afterwards.
class BrokenGridFiles : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = std::filesystem::temp_directory_path() /
                     ("diru_grids_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // The first `bytes` bytes of a real grid file under the same name.
    void WriteTruncatedCopy(const char* name, std::size_t bytes) const {
        std::ifstream in(GridDirectory / name, std::ios::binary);
        std::string content(bytes, '\0');
        in.read(content.data(), static_cast<std::streamsize>(bytes));
        std::ofstream(directory_ / name, std::ios::binary) << content;
    }
    void CopyWhole(const char* name) const {
        std::filesystem::copy_file(GridDirectory / name, directory_ / name);
    }

    std::filesystem::path directory_;
};

// The message that LoadOfficialGrids throws for the directory, or "" when it loads.
std::string LoadError(const std::filesystem::path& directory) {
    try {
        LoadOfficialGrids(directory);
    } catch (const GridFileError& error) {
        return error.what();
    }
    return "";
}

TEST_F(BrokenGridFiles, AMissingFileIsNamed) {
    CopyWhole(QuasigeoidFileName);
    const std::string message = LoadError(directory_);
    EXPECT_NE(message.find((directory_ / CorrectionGridFileName).string()), std::string::npos)
        << message;
    EXPECT_NE(message.find("not found"), std::string::npos) << message;
}

TEST_F(BrokenGridFiles, ATruncatedFileIsNamed) {
    for (const std::size_t bytes :
         {std::size_t{0}, std::size_t{6}, std::size_t{5000}, std::size_t{100000}}) {
        SCOPED_TRACE(bytes);
        CopyWhole(CorrectionGridFileName);
        WriteTruncatedCopy(QuasigeoidFileName, bytes);
        const std::string message = LoadError(directory_);
        EXPECT_NE(message.find((directory_ / QuasigeoidFileName).string()), std::string::npos)
            << message;
        std::filesystem::remove(directory_ / CorrectionGridFileName);
        std::filesystem::remove(directory_ / QuasigeoidFileName);
    }
}

TEST_F(BrokenGridFiles, GridsInTheOtherFilesPlaceAreRefused) {
    // The quasigeoid under the correction grid's name: one band, no shifts.
    std::filesystem::copy_file(GridDirectory / QuasigeoidFileName,
                               directory_ / CorrectionGridFileName);
    CopyWhole(QuasigeoidFileName);
    const std::string message = LoadError(directory_);
    EXPECT_NE(message.find((directory_ / CorrectionGridFileName).string()), std::string::npos)
        << message;
}

TEST_F(BrokenGridFiles, IntactCopiesLoad) {
    CopyWhole(CorrectionGridFileName);
    CopyWhole(QuasigeoidFileName);
    EXPECT_EQ(LoadError(directory_), "");
}

} // namespace
} // namespace geodesy
