#include "geodesy/official_grids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace geodesy {
namespace {

const std::filesystem::path GridDirectory = DIRU_TEST_GRID_DIR;

const CorrectionGrid& Table() {
    static const CorrectionGrid table = LoadCorrectionGrid(GridDirectory / CorrectionGridFileName);
    return table;
}

// At a node the shift is the node's samples: band 0 east (Y05 = Y - dE), band 1 north
// (X05 = X - dN).
TEST(CorrectionGrid, AtANodeTheShiftIsTheNodesSamples) {
    const GeotiffGrid& grid = Table().Grid();
    const std::size_t column = 100;
    const std::size_t row = 60;
    const PlanePoint node{.X = 930000.0L + 2000.0L * row, .Y = 908000.0L - 2000.0L * column};
    const std::optional<PlanePoint> shifted = Table().ToSjtsk05(node);
    ASSERT_TRUE(shifted.has_value());
    EXPECT_EQ(shifted->Y, node.Y - grid.Sample(column, row, 0));
    EXPECT_EQ(shifted->X, node.X - grid.Sample(column, row, 1));
}

// Every 1 km, so that half of the points lie on the lines half-way between nodes where the
// biquadratic shift jumps. There the S-JTSK/05 point may have two S-JTSK points; the inverse
// gives one of them, one that the forward maps back.
TEST(CorrectionGrid, TheInverseGivesAPointTheForwardMapsBack) {
    int onGrid = 0;
    int returned = 0;
    for (long double x = 1000000.0L; x <= 1100000.0L; x += 1000.0L) {
        for (long double y = 600000.0L; y <= 700000.0L; y += 1000.0L) {
            const std::optional<PlanePoint> sjtsk05 = Table().ToSjtsk05({.X = x, .Y = y});
            if (!sjtsk05) {
                continue;
            }
            ++onGrid;
            const std::optional<PlanePoint> sjtsk = Table().FromSjtsk05(*sjtsk05);
            ASSERT_TRUE(sjtsk.has_value());
            const std::optional<PlanePoint> again = Table().ToSjtsk05(*sjtsk);
            ASSERT_TRUE(again.has_value());
            EXPECT_NEAR(again->X, sjtsk05->X, 1e-9L);
            EXPECT_NEAR(again->Y, sjtsk05->Y, 1e-9L);
            returned += fabsl(sjtsk->X - x) < 1e-9L && fabsl(sjtsk->Y - y) < 1e-9L;
        }
    }
    EXPECT_EQ(onGrid, 101 * 101);
    // Points off the half-way lines come back to themselves.
    EXPECT_GT(returned, onGrid / 4);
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
