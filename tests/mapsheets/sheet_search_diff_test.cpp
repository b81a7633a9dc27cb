// The indexed search against the exhaustive one it replaced (reference_sheet_search): for every
// point the same sheets in the same order with the same figures, bit for bit, or SheetOverflow
// from both.
//
// Also whether a point lies on some sheet (OnSomeSheet) against the six counts, on the same
// points. The CI run below takes some 7 000 points. The long run (over a million points, most
// of them at sheet edges and corners; about 1.5 CPU hours, mostly in the exhaustive search)
// runs only when the environment sets DIRU_LONG_DIFF=1, and tells its progress, e.g.
//   DIRU_LONG_DIFF=1 build/dev/tests/mapsheets/mapsheets_tests --gtest_filter='*LongRun*'
#include "diff_points.h"
#include "lookup.h"
#include "reference_sheet_search.h"

#include "mapsheets/sheet_locator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace mapsheets {
namespace {

using testing::DiffPlan;
using testing::DiffPoints;
using testing::FirstDifference;
using testing::Lookup;

struct Outcome {
    bool Threw = false;
    SheetResults Results;
};

struct Tally {
    long Points = 0;
    long Overflows = 0; // points on which both searches threw SheetOverflow
    long Mismatches = 0;
    std::vector<std::string> FirstMismatches; // up to 10, in words
};

std::string Describe(const PlanePoint& p, const std::string& difference) {
    std::ostringstream text;
    text.precision(21);
    text << "X " << p.X << ", Y " << p.Y << ": " << difference;
    return text.str();
}

// Where a long comparison tells how far it got: every `Every` points (0: never), under `Lock`.
struct Progress {
    long Every = 0;
    std::mutex* Lock = nullptr;
};

void Report(const Progress& progress, const Tally& tally) {
    if (progress.Every > 0 && tally.Points % progress.Every == 0) {
        const std::lock_guard<std::mutex> hold(*progress.Lock);
        std::cout << "[ progress ] " << std::this_thread::get_id() << ": " << tally.Points
                  << " points, " << tally.Mismatches << " differences" << std::endl;
    }
}

std::string OutcomeDifference(const Outcome& want, const Outcome& got) {
    if (want.Threw != got.Threw) {
        return want.Threw ? "only the exhaustive search threw" : "only the index threw";
    }
    return want.Threw ? "" : FirstDifference(want.Results, got.Results);
}

// All of `points` through one reference locator, so that what it keeps from one lookup to the
// next takes part, and each through the shared indexed locator twice: into a new record, and
// written over one record that the whole sequence shares.
Tally Compare(const std::vector<PlanePoint>& points, const Progress& progress) {
    Tally tally;
    reference::ReferenceSheetLocator exhaustive;
    Outcome want;
    Outcome reused;
    for (const PlanePoint& p : points) {
        ++tally.Points;
        Outcome got;
        want.Threw = false;
        try {
            exhaustive.FindMapSheets(want.Results, p);
        } catch (const SheetOverflow&) {
            want.Threw = true;
        }
        try {
            got.Results = Lookup(p);
        } catch (const SheetOverflow&) {
            got.Threw = true;
        }
        reused.Threw = false;
        try {
            FindMapSheets(p, reused.Results);
        } catch (const SheetOverflow&) {
            reused.Threw = true;
        }
        std::string difference = OutcomeDifference(want, got);
        if (difference.empty()) {
            const std::string overReused = OutcomeDifference(want, reused);
            if (!overReused.empty()) {
                difference = "written over the shared record: " + overReused;
            }
        }
        if (difference.empty() && want.Threw) {
            ++tally.Overflows;
        }
        if (!difference.empty()) {
            ++tally.Mismatches;
            if (tally.FirstMismatches.size() < 10) {
                tally.FirstMismatches.push_back(Describe(p, difference));
            }
        }
        Report(progress, tally);
    }
    return tally;
}

// The points in two halves on two threads, each with its own reference locator and both
// reading the one indexed locator.
Tally CompareOnTwoThreads(const std::vector<PlanePoint>& points, long progressEvery) {
    std::mutex lock;
    const Progress progress{progressEvery, &lock};
    const auto middle = points.begin() + static_cast<std::ptrdiff_t>(points.size() / 2);
    const std::vector<PlanePoint> first(points.begin(), middle);
    const std::vector<PlanePoint> second(middle, points.end());
    Tally other;
    std::thread worker([&] { other = Compare(second, progress); });
    Tally tally = Compare(first, progress);
    worker.join();
    tally.Points += other.Points;
    tally.Overflows += other.Overflows;
    tally.Mismatches += other.Mismatches;
    tally.FirstMismatches.insert(tally.FirstMismatches.end(), other.FirstMismatches.begin(),
                                 other.FirstMismatches.end());
    return tally;
}

void ExpectSameEverywhere(const DiffPlan& plan, long progressEvery) {
    const std::vector<PlanePoint> points = DiffPoints(plan);
    if (progressEvery > 0) {
        std::cout << "[ points   ] " << points.size() << std::endl;
    }
    const Tally tally = CompareOnTwoThreads(points, progressEvery);
    std::cout << "[ compared ] " << tally.Points << " points, " << tally.Overflows
              << " SheetOverflow from both, " << tally.Mismatches << " differences\n";
    EXPECT_EQ(tally.Mismatches, 0);
    for (const std::string& text : tally.FirstMismatches) {
        ADD_FAILURE() << text;
    }
}

// The points of the run in CI.
DiffPlan CiPlan() {
    DiffPlan plan{};
    plan.UniformPoints = 1500;
    plan.WidePoints = 200;
    plan.Zm[0] = {1, 8, 3}; // every sheet, every corner and edge midpoint
    plan.Zm[1] = {1, 4, 2};
    plan.Zm[2] = {1, 3, 1};
    plan.Zm[3] = {2, 1, 1};
    plan.Zm[4] = {8, 1, 1};
    plan.MergedPointsPerSheet = 16;
    plan.Smo5PointsPerBlock = 6;
    plan.Seed = 20240611;
    return plan;
}

// The points of the long run.
DiffPlan LongRunPlan() {
    DiffPlan plan{};
    plan.UniformPoints = 100000;
    plan.WidePoints = 10000;
    for (int s = 0; s < 4; ++s) {
        plan.Zm[s] = {1, 8, 31}; // every point of every sheet down to 1:25 000
    }
    plan.Zm[4] = {1, 8, 6}; // 6 offsets of every corner and edge midpoint of every 1:10 000 sheet
    plan.MergedPointsPerSheet = 248;
    plan.Smo5PointsPerBlock = 400;
    plan.Seed = 7;
    return plan;
}

bool LongRunWanted() {
    const char* enabled = std::getenv("DIRU_LONG_DIFF");
    return enabled != nullptr && std::strcmp(enabled, "1") == 0;
}

TEST(SheetSearchDifferential, IndexFindsWhatTestingEveryFrameFinds) {
    ExpectSameEverywhere(CiPlan(), 0);
}

TEST(SheetSearchDifferential, LongRun) {
    if (!LongRunWanted()) {
        GTEST_SKIP() << "set DIRU_LONG_DIFF=1 to run";
    }
    ExpectSameEverywhere(LongRunPlan(), 10000);
}

// Whether a point lies on some sheet, as sjtsk without --full asks it (OnSomeSheet, of two
// series), against the six counts of FindMapSheets, which the tests above hold to the
// exhaustive search. No point of the plans lies on five sheets of one series.
void ExpectOnSomeSheetAsTheCounts(const DiffPlan& plan) {
    long points = 0;
    long onSheets = 0;
    long differences = 0;
    SheetResults found;
    for (const PlanePoint& p : DiffPoints(plan)) {
        ++points;
        ASSERT_NO_THROW(FindMapSheets(p, found)) << Describe(p, "on five sheets");
        const bool want = TotalSheetCount(found) > 0;
        onSheets += want ? 1 : 0;
        if (OnSomeSheet(p) != want) {
            ++differences;
            ADD_FAILURE() << Describe(p, want ? "on a sheet, OnSomeSheet says no"
                                              : "on no sheet, OnSomeSheet says yes");
        }
    }
    std::cout << "[ compared ] " << points << " points, " << onSheets << " on some sheet, "
              << differences << " differences\n";
}

TEST(SheetSearchDifferential, OnSomeSheetAnswersAsTheSixCounts) {
    ExpectOnSomeSheetAsTheCounts(CiPlan());
}

TEST(SheetSearchDifferential, OnSomeSheetLongRun) {
    if (!LongRunWanted()) {
        GTEST_SKIP() << "set DIRU_LONG_DIFF=1 to run";
    }
    ExpectOnSomeSheetAsTheCounts(LongRunPlan());
}

} // namespace
} // namespace mapsheets
