// The lookup over all six series.
#include "diff_points.h"
#include "lookup.h"
#include "reference_sheet_search.h"

#include "mapsheets/sheet_locator.h"
#include "mapsheets/zm_sheet.h"

#include <gtest/gtest.h>

#include <limits>

namespace mapsheets {
namespace {

using testing::CornerMean;
using testing::Lookup;
using testing::NamesOf;

void ExpectNoSheets(const SheetResults& results) {
    for (int s = Zm200; s <= Smo5; ++s) {
        EXPECT_EQ(ResultOf(results, MapSeries(s)).Count, 0) << "series " << s;
    }
}

TEST(FindMapSheets, PointOutsideEveryMapIsOnNoSheet) {
    ExpectNoSheets(Lookup({.X = 1000000.0L, .Y = 300000.0L}));
}

TEST(FindMapSheets, PointInPragueIsOnOneSheetOfEverySeries) {
    const SheetResults results = Lookup({.X = 1055000.0L, .Y = 733750.0L});
    for (int s = Zm200; s <= Smo5; ++s) {
        EXPECT_EQ(ResultOf(results, MapSeries(s)).Count, 1) << "series " << s;
    }
    EXPECT_EQ(ResultOf(results, Smo5).Names[0], "PRAHA 3-7");
}

// Without a guard a NaN distance passes every edge test, so the point would be put on every
// ZM sheet and overflow the record.
TEST(FindMapSheets, PointThatIsNotFiniteIsOnNoSheet) {
    constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    const long double X = 1055000.0L, Y = 733750.0L;
    for (auto [x, y] :
         {std::pair{nan, Y}, {X, nan}, {nan, nan}, {inf, Y}, {X, -inf}, {-inf, inf}}) {
        SheetResults results;
        ASSERT_NO_THROW(results = Lookup({.X = x, .Y = y})) << x << ", " << y;
        ExpectNoSheets(results);
    }
}

TEST(FindMapSheets, SecondLookupKeepsNothingOfTheFirst) {
    const PlanePoint corner = CornerMean(ComputeZmFrame({12, 0, 0, 0}, Zm200));
    const PlanePoint prague{.X = 1055000.0L, .Y = 733750.0L};
    SheetResults results;
    FindMapSheets(corner, results);
    ASSERT_EQ(ResultOf(results, Zm10).Count, 4);
    FindMapSheets(prague, results);
    const SheetResults fresh = Lookup(prague);
    for (int s = Zm200; s <= Smo5; ++s) {
        const reclist& got = ResultOf(results, MapSeries(s));
        const reclist& want = ResultOf(fresh, MapSeries(s));
        SCOPED_TRACE(s);
        ASSERT_EQ(got.Count, want.Count);
        for (int k = 0; k < got.Count; ++k) {
            EXPECT_EQ(got.Names[k], want.Names[k]);
            EXPECT_EQ(got.MergedInto[k], want.MergedInto[k]);
            EXPECT_EQ(got.FromWest[k], want.FromWest[k]);
            EXPECT_EQ(got.FromSouth[k], want.FromSouth[k]);
            if (s != Smo5) {
                EXPECT_EQ(got.AlongSouth[k], want.AlongSouth[k]);
                EXPECT_EQ(got.AboveSouth[k], want.AboveSouth[k]);
            }
        }
    }
}

TEST(FindMapSheets, MergedNameIsJoinedInTheResultOnly) {
    const PlanePoint p = CornerMean(ComputeZmFrame({11, 1, 1, 22}, Zm10));
    const SheetResults first = Lookup(p);
    const SheetResults second = Lookup(p); // a second join would read "A + A + B"
    for (const SheetResults& results : {first, second}) {
        EXPECT_EQ(NamesOf(ResultOf(results, Zm10)),
                  std::vector<std::string>{"11-11-23 + 11-11-22"});
    }
}

// Indexes built ahead on several threads, each series by whichever thread takes it, serve the
// searches as those built one by one at the first search of each series do.
TEST(FindMapSheets, IndexesBuiltAheadOnThreadsFindWhatLazyOnesFind) {
    testing::DiffPlan plan{};
    plan.UniformPoints = 2000;
    plan.WidePoints = 50;
    for (testing::ZmSampling& sampling : plan.Zm) {
        sampling = {40, 1, 1};
    }
    plan.Seed = 17;
    const SheetLocator ahead;
    ahead.BuildIndexes(3);
    const SheetLocator lazy;
    for (const PlanePoint& point : testing::DiffPoints(plan)) {
        // A point on too many sheets throws SheetOverflow from both.
        const auto find = [&point](const SheetLocator& locator, SheetResults& found) {
            try {
                locator.FindMapSheets(point, found);
                return true;
            } catch (const SheetOverflow&) {
                return false;
            }
        };
        SheetResults want;
        SheetResults got;
        const bool wantFound = find(lazy, want);
        ASSERT_EQ(find(ahead, got), wantFound) << point.X << ' ' << point.Y;
        if (wantFound) {
            ASSERT_EQ(testing::FirstDifference(want, got), "") << point.X << ' ' << point.Y;
        }
    }
}

} // namespace
} // namespace mapsheets
