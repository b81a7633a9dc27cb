#include "geodesy/official/official_grids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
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

// A user who has fetched a newer table from ČÚZK and put it beside the program is told that this
// program does not know it, also when it stands in under the known version's name.
TEST_F(BrokenGridFiles, AnotherVersionIsNamedAndRefused) {
    CopyWhole(QuasigeoidFileName);
    std::filesystem::copy_file(GridDirectory / CorrectionGridFileName,
                               directory_ / "cz_cuzk_table_-y-x_3_v2312.tif");
    std::string message = LoadError(directory_);
    EXPECT_NE(message.find("cz_cuzk_table_-y-x_3_v2312.tif beside it is another version"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("needs a newer release"), std::string::npos) << message;

    // The newer table's content under the old name (a shortened copy stands in for it).
    WriteTruncatedCopy(CorrectionGridFileName, 198000);
    message = LoadError(directory_);
    EXPECT_NE(message.find((directory_ / CorrectionGridFileName).string() +
                           ": damaged or another version"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("needs a newer release"), std::string::npos) << message;
}

TEST_F(BrokenGridFiles, IntactCopiesLoad) {
    CopyWhole(CorrectionGridFileName);
    CopyWhole(QuasigeoidFileName);
    EXPECT_EQ(LoadError(directory_), "");
}

// A grid of 3 x 3 nodes in memory; `band` of node (1, 2) holds `value`, every other sample
// `normal`. A correction grid marks no data as -9999, as the shipped one does.
GeotiffGrid GridWith(std::size_t bands, float normal, std::size_t band, float value) {
    GeotiffGrid grid;
    grid.File = "in-memory.tif";
    grid.Columns = 3;
    grid.Rows = 3;
    grid.Bands = bands;
    grid.NoData = -9999.0L;
    grid.Samples.assign(grid.Columns * grid.Rows * bands, normal);
    grid.Samples[(2 * grid.Columns + 1) * bands + band] = value;
    return grid;
}

// Values that a damaged file may hold and still read as a grid: far out, just past a bound,
// not a number.
TEST(PhysicalGridValues, ValuesNoGridOfCzechiaHoldsAreRefused) {
    using Check = std::function<void(const GeotiffGrid&)>;
    const Check corrections = RequirePhysicalCorrections;
    const Check heights = RequirePhysicalGeoidHeights;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* Name;
        Check Require;
        std::size_t Bands;
        float Normal;
        std::size_t Band;
        float Value;
        bool Refused;
    } cases[] = {
        {"shift in bounds", corrections, 2, 0.1f, 1, -0.999f, false},
        {"no data", corrections, 2, 0.1f, 0, -9999.0f, false},
        {"shift east too large", corrections, 2, 0.1f, 0, 1.01f, true},
        {"shift north too large", corrections, 2, 0.1f, 1, -1.5f, true},
        {"shift huge", corrections, 2, 0.1f, 1, 2.2e32f, true},
        {"shift not a number", corrections, 2, 0.1f, 0, nan, true},
        {"height in bounds", heights, 1, 40.0f, 0, 54.9f, false},
        {"height low", heights, 1, 40.0f, 0, 29.5f, true},
        {"height high", heights, 1, 40.0f, 0, 55.5f, true},
        {"height huge", heights, 1, 40.0f, 0, 2.2e32f, true},
        {"height zero", heights, 1, 40.0f, 0, 0.0f, true},
        {"height not a number", heights, 1, 40.0f, 0, nan, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string message;
        try {
            c.Require(GridWith(c.Bands, c.Normal, c.Band, c.Value));
        } catch (const GridFileError& error) {
            message = error.what();
        }
        if (!c.Refused) {
            EXPECT_EQ(message, "");
            continue;
        }
        EXPECT_NE(message.find("grid file in-memory.tif: damaged, band " + std::to_string(c.Band) +
                               " at column 1, row 2"),
                  std::string::npos)
            << message;
    }
}

// The grids as shipped hold only such values.
TEST(PhysicalGridValues, TheShippedGridsPass) {
    EXPECT_NO_THROW(RequirePhysicalCorrections(Table().Grid()));
    EXPECT_NO_THROW(
        RequirePhysicalGeoidHeights(LoadQuasigeoidGrid(GridDirectory / QuasigeoidFileName).Grid()));
}

} // namespace
} // namespace geodesy
