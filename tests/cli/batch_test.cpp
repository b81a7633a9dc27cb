#include "cli/batch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct BatchRun {
    int Status;
    std::string Out;
    std::string Err;
};

BatchRun Convert(const std::string& input, const sjtsk::Options& options) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = sjtsk::ConvertStream(in, out, err, options);
    return {status, out.str(), err.str()};
}

sjtsk::Options BesselOptions() {
    sjtsk::Options options;
    options.System = trmap::InputSystem::Sjtsk;
    return options;
}

constexpr const char* Header = "ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView\n";
constexpr const char* Row15x50 =
    "15°00'00.00\",50°00'00.00\",1058218.922,703110.915,-703110.915,-1058218.922\n";

TEST(BatchTest, FailedLinesAreReportedByPhysicalLineNumberAndTheRunGoesOn) {
    const BatchRun run = Convert("# S-JTSK points\r\n"
                                 "\r\n"
                                 "15 50\r\n"
                                 "15 49,9\n"
                                 "   \t\n"
                                 "11 50\n"
                                 "15;50;300\n"
                                 "15,50", // last line without a line end
                                 BesselOptions());
    EXPECT_EQ(run.Status, sjtsk::ExitSomeFailed);
    EXPECT_EQ(run.Out, std::string(Header) + Row15x50 + Row15x50);
    EXPECT_EQ(run.Err, "line 4: Chybné nebo chybějící hodnoty\n"
                       "line 6: Hodnoty mimo povolený rozsah\n"
                       "line 7: Chybné nebo chybějící hodnoty\n");
}

TEST(BatchTest, EveryPointConvertedIsStatusZero) {
    const BatchRun run = Convert("15 50\n# done\n", BesselOptions());
    EXPECT_EQ(run.Status, sjtsk::ExitAllConverted);
    EXPECT_EQ(run.Out, std::string(Header) + Row15x50);
    EXPECT_EQ(run.Err, "");
}

TEST(BatchTest, EmptyInputGivesTheHeaderOnly) {
    const BatchRun run = Convert("", BesselOptions());
    EXPECT_EQ(run.Status, sjtsk::ExitAllConverted);
    EXPECT_EQ(run.Out, Header);
}

TEST(BatchTest, WindowsOutputHasCrLfAndDegreeByte) {
    sjtsk::Options options = BesselOptions();
    options.Windows = true;
    const BatchRun run = Convert("15 50\n", options);
    EXPECT_EQ(run.Out, "ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView\r\n"
                       "15\xB0"
                       "00'00.00\",50\xB0"
                       "00'00.00\",1058218.922,703110.915,-703110.915,-1058218.922\r\n");
}

} // namespace
