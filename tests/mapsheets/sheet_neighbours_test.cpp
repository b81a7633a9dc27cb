// The sheets around a sheet, from the sheet index: the eight of a sheet inside its series, fewer
// where the series ends, a merged sheet once, and the ten around a merged sheet.
#include "mapsheets/sheet_by_name.h"
#include "mapsheets/sheet_neighbours.h"
#include "mapsheets/ztm_sjtsk.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mapsheets {
namespace {

struct NeighbourCase {
    const char* Sheet;
    std::vector<Neighbour> Expected; // clockwise from the north-west
};

std::vector<Neighbour> NeighboursOfName(const char* name) {
    const std::optional<NamedSheet> sheet = FindSheetByName(name);
    EXPECT_TRUE(sheet.has_value()) << name;
    return sheet ? NeighbourSheets(*sheet) : std::vector<Neighbour>{};
}

TEST(NeighbourSheets, AreTheSheetsOneSheetBeyondEachEdgeAndCorner) {
    const NeighbourCase cases[] = {
        // In the middle of its 1:50 000 sheet.
        {"12-21-13",
         {{"12-21-07", -0.5L, 1.5L},
          {"12-21-08", 0.5L, 1.5L},
          {"12-21-09", 1.5L, 1.5L},
          {"12-21-14", 1.5L, 0.5L},
          {"12-21-19", 1.5L, -0.5L},
          {"12-21-18", 0.5L, -0.5L},
          {"12-21-17", -0.5L, -0.5L},
          {"12-21-12", -0.5L, 0.5L}}},
        // At the north-east corner of 12-21: the sheets around lie in three other 1:50 000
        // sheets, two of them on the 1:200 000 sheet 02 to the north.
        {"12-21-05",
         {{"02-43-24", -0.5L, 1.5L},
          {"02-43-25", 0.5L, 1.5L},
          {"02-44-21", 1.5L, 1.5L},
          {"12-22-01", 1.5L, 0.5L},
          {"12-22-06", 1.5L, -0.5L},
          {"12-21-10", 0.5L, -0.5L},
          {"12-21-09", -0.5L, -0.5L},
          {"12-21-04", -0.5L, 0.5L}}},
        // At the north-west end of the series: nothing north or west of it.
        {"01", {{"02", 1.5L, 0.5L}, {"12", 1.5L, -0.5L}, {"11", 0.5L, -0.5L}}},
        // SMO-5 across the edge of a block: PRAHA 0-x is the east column of PRAHA.
        {"PRAHA 0-7",
         {{"PRAHA 1-6", -0.5L, 1.5L},
          {"PRAHA 0-6", 0.5L, 1.5L},
          {"ČESKÝ BROD 9-6", 1.5L, 1.5L},
          {"ČESKÝ BROD 9-7", 1.5L, 0.5L},
          {"ČESKÝ BROD 9-8", 1.5L, -0.5L},
          {"PRAHA 0-8", 0.5L, -0.5L},
          {"PRAHA 1-8", -0.5L, -0.5L},
          {"PRAHA 1-7", -0.5L, 0.5L}}},
        // Beside the merged sheet 11-11-23 + 11-11-22: met south and south-east, named once, at
        // the middle of the two places.
        {"11-11-17",
         {{"11-11-11", -0.5L, 1.5L},
          {"11-11-12", 0.5L, 1.5L},
          {"11-11-13", 1.5L, 1.5L},
          {"11-11-18", 1.5L, 0.5L},
          {"11-11-23 + 11-11-22", 1.0L, -0.5L},
          {"11-11-21", -0.5L, -0.5L},
          {"11-11-16", -0.5L, 0.5L}}},
        // The merged sheet itself, two sheets side by side: ten places around it, in quarters
        // of its width.
        {"11-11-22",
         {{"11-11-16", -0.25L, 1.5L},
          {"11-11-17", 0.25L, 1.5L},
          {"11-11-18", 0.75L, 1.5L},
          {"11-11-19", 1.25L, 1.5L},
          {"11-11-24", 1.25L, 0.5L},
          {"11-13-04", 1.25L, -0.5L},
          {"11-13-03", 0.75L, -0.5L},
          {"11-13-02", 0.25L, -0.5L},
          {"11-13-01", -0.25L, -0.5L},
          {"11-11-21", -0.25L, 0.5L}}},
    };
    for (const NeighbourCase& c : cases) {
        EXPECT_EQ(NeighboursOfName(c.Sheet), c.Expected) << c.Sheet;
    }
}

TEST(ZtmSjtskNeighbours, StopAtTheLayoutsEdges) {
    const auto code = [](const char* text) { return *ParseZtmSjtskCode(text); };
    // The north-west corner of the layout.
    EXPECT_EQ(ZtmSjtskNeighbours(code("0101-A-01-1")),
              (std::vector<Neighbour>{{"0101-A-01-2", 1.5L, 0.5L},
                                      {"0101-A-01-4", 1.5L, -0.5L},
                                      {"0101-A-01-3", 0.5L, -0.5L}}));
    // Inside: across the edges of ZTM 10, 50 and 100 sheets.
    EXPECT_EQ(ZtmSjtskNeighbours(code("0405-B-05-2")),
              (std::vector<Neighbour>{{"0305-D-25-3", -0.5L, 1.5L},
                                      {"0305-D-25-4", 0.5L, 1.5L},
                                      {"0306-C-21-3", 1.5L, 1.5L},
                                      {"0406-A-01-1", 1.5L, 0.5L},
                                      {"0406-A-01-3", 1.5L, -0.5L},
                                      {"0405-B-05-4", 0.5L, -0.5L},
                                      {"0405-B-05-3", -0.5L, -0.5L},
                                      {"0405-B-05-1", -0.5L, 0.5L}}));
}

TEST(IndexSheetName, NamesTheSheetAMergedSheetIsPrintedOnByTheMergedSheet) {
    EXPECT_EQ(IndexSheetName("11-11-23"), "11-11-23 + 11-11-22");
    EXPECT_EQ(IndexSheetName("11-11-23 + 11-11-22"), "11-11-23 + 11-11-22");
    EXPECT_EQ(IndexSheetName("11-11-24"), "11-11-24");
    // 15-42-11 lies apart from 15-42-15, which keeps its own name.
    EXPECT_EQ(IndexSheetName("15-42-15"), "15-42-15");
    EXPECT_EQ(IndexSheetName("PRAHA 3-7"), "PRAHA 3-7");
}

} // namespace
} // namespace mapsheets
