// The ZM search: designations, enumeration order, the 0.05 mm edge tolerance, merged sheets.
#include "lookup.h"

#include "mapsheets/merged_partner.h"
#include "mapsheets/series_scale.h"
#include "mapsheets/sheet_position.h"
#include "mapsheets/zm_frame.h"
#include "mapsheets/zm_sheet_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace mapsheets {
namespace {

using testing::CornerMean;
using testing::Lookup;
using testing::NamesOf;

// Tests how sheet numbers turn into designations and how the lookup of a point lists the sheets it
// lies on. The search tests derive a point from computed sheet frames, pass it to Lookup and pick
// one series from the answer with ResultOf. They then compare names, or distances in millimetres
// on the printed sheet. Mind the argument order: Lookup takes X first, while FramePoint
// initializers and the distance functions take Y first.
TEST(ZmDesignation, FormsOfTheFiveSeries) {
    const ZmSheetNumber number{1, 4, 3, 9};
    EXPECT_EQ(ZmDesignation(number, Zm200), "01");
    EXPECT_EQ(ZmDesignation(number, Zm100), "01-4");
    EXPECT_EQ(ZmDesignation(number, Zm50), "01-43");
    EXPECT_EQ(ZmDesignation(number, Zm25), "01-439");
    EXPECT_EQ(ZmDesignation(number, Zm10), "01-43-09");
    EXPECT_EQ(ZmDesignation({35, 4, 4, 25}, Zm10), "35-44-25");
}

TEST(ZmDesignation, Zm10TextReadsBackIntoTheSameNumber) {
    for (const ZmSheetNumber number : {ZmSheetNumber{11, 1, 1, 23}, ZmSheetNumber{2, 3, 1, 5}}) {
        EXPECT_EQ(ParseZm10Designation(ZmDesignation(number, Zm10)), number);
    }
}

TEST(FindMergedPartner, OnlyFirstMembersOfThePairsHaveAPartner) {
    const MergedPartner hit = FindMergedPartner("16-33-21");
    EXPECT_TRUE(hit.Found);
    EXPECT_EQ(hit.Partner, "26-11-01");
    // 11-11-23 is the sheet another one is merged into, so it has no partner itself. 11-11-2 is
    // only the beginning of the merged sheet 11-11-22, so a match must cover the whole
    // designation.
    for (const char* text : {"11-11-23", "11-11-2", "11", "11-112"}) {
        const MergedPartner miss = FindMergedPartner(text);
        EXPECT_FALSE(miss.Found) << text;
        EXPECT_TRUE(miss.Partner.empty()) << text;
    }
}

TEST(ZmSearch, CentreOfSheet12IsOnFourSheetsInEverySmallerSeries) {
    const FramePoint centre = CornerMean(ComputeZmFrame({12, 0, 0, 0}, Zm200));
    const SheetResults results = Lookup(centre.X, centre.Y);
    const std::vector<std::vector<std::string>> expected = {
        {"12"},
        {"12-1", "12-2", "12-3", "12-4"},
        {"12-14", "12-23", "12-32", "12-41"},
        {"12-144", "12-233", "12-322", "12-411"},
        {"12-14-25", "12-23-21", "12-32-05", "12-41-01"},
    };
    // The centre is a corner shared by four sheets in each smaller series. Indexing by s - 1 needs
    // the five ZM enumerators to run from 1 in the order of the rows.
    for (int s = Zm200; s <= Zm10; ++s) {
        EXPECT_EQ(NamesOf(ResultOf(results, MapSeries(s))), expected[s - 1]) << "series " << s;
    }
    const reclist& zm200 = ResultOf(results, Zm200);
    EXPECT_NEAR(zm200.FromWest[0], 239.49L, 0.005L);
    EXPECT_NEAR(zm200.AboveSouth[0], 190.00L, 0.005L);
    EXPECT_NEAR(zm200.FromSouth[0], zm200.AboveSouth[0], 1e-9L);
}

// The point `metres` outside the middle of the edge from `a` to `b` of `frame`, along the
// edge's outward normal.
FramePoint OutsideEdge(const Frame& frame, const FramePoint& a, const FramePoint& b,
                       long double metres) {
    const FramePoint mid{(a.Y + b.Y) * 0.5L, (a.X + b.X) * 0.5L};
    const long double length = sqrtl((b.Y - a.Y) * (b.Y - a.Y) + (b.X - a.X) * (b.X - a.X));
    // Turning the edge direction by a right angle gives one of two normals, and the centre picks
    // the outer one. For a = (Y 0, X 0), b = (Y 0, X 10) and centre (Y 5, X 5) the normal starts
    // as (1, 0); its product with mid - centre is -5, so it flips to (-1, 0). The points a and b
    // must differ, or length is zero.
    FramePoint normal{(b.X - a.X) / length, -(b.Y - a.Y) / length};
    const FramePoint centre = CornerMean(frame);
    if (normal.Y * (mid.Y - centre.Y) + normal.X * (mid.X - centre.X) < 0.0L) {
        normal = {-normal.Y, -normal.X};
    }
    return {mid.Y + metres * normal.Y, mid.X + metres * normal.X};
}

struct ToleranceCase {
    MapSeries series;
    long double mmOutside; // on the printed sheet
    bool found;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter in
// failure messages.
void PrintTo(const ToleranceCase& c, std::ostream* os) {
    *os << "series " << c.series << ", " << c.mmOutside << " mm outside";
}

class ZmEdgeTolerance : public ::testing::TestWithParam<ToleranceCase> {};

// 12-11-01 and its parents have neighbours on every side, so the point always lies on some
// sheet; what matters is whether the tested sheet is among them.
TEST_P(ZmEdgeTolerance, PointJustOutsideEachEdgeCountsOnlyWithinHalfATenthMillimetre) {
    const ToleranceCase c = GetParam();
    const ZmSheetNumber number{12, 1, 1, 1};
    const Frame f = ComputeZmFrame(number, c.series);
    const std::string name = ZmDesignation(number, c.series);
    // Millimetres on paper become metres on the ground: 0.04 mm is 8 m at 1:200 000 and 0.4 m at
    // 1:10 000.
    const long double metres = c.mmOutside * ScaleOf(c.series) / 1000.0L;
    const FramePoint edges[4][2] = {{f.Sw, f.Nw}, {f.Sw, f.Se}, {f.Nw, f.Ne}, {f.Ne, f.Se}};
    for (const auto& edge : edges) {
        const FramePoint p = OutsideEdge(f, edge[0], edge[1], metres);
        const std::vector<std::string> names = NamesOf(ResultOf(Lookup(p.X, p.Y), c.series));
        const bool found = std::find(names.begin(), names.end(), name) != names.end();
        EXPECT_EQ(found, c.found) << name << " point (" << p.Y << ", " << p.X << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllZmSeries, ZmEdgeTolerance,
    ::testing::Values(ToleranceCase{Zm200, 0.04L, true}, ToleranceCase{Zm200, 0.06L, false},
                      ToleranceCase{Zm100, 0.04L, true}, ToleranceCase{Zm100, 0.06L, false},
                      ToleranceCase{Zm50, 0.04L, true}, ToleranceCase{Zm50, 0.06L, false},
                      ToleranceCase{Zm25, 0.04L, true}, ToleranceCase{Zm25, 0.06L, false},
                      ToleranceCase{Zm10, 0.04L, true}, ToleranceCase{Zm10, 0.06L, false}));

TEST(ZmSearch, MergedSheetIsNamedAfterItsPartnerAndMeasuredOnIt) {
    const ZmSheetNumber partner{11, 1, 1, 23};
    const FramePoint p = CornerMean(ComputeZmFrame({11, 1, 1, 22}, Zm10));
    // Kept as a copy, because the results returned by Lookup are a temporary that ends with this
    // statement.
    const reclist found = ResultOf(Lookup(p.X, p.Y), Zm10);
    ASSERT_EQ(found.Count, 1);
    EXPECT_EQ(found.Names[0], "11-11-23 + 11-11-22");
    EXPECT_EQ(found.MergedInto[0], "11-11-23");
    EXPECT_NEAR(found.FromWest[0], -238.67L, 0.005L);
    EXPECT_NEAR(found.AboveSouth[0], 190.00L, 0.005L);
    const Frame partnerFrame = ComputeZmFrame(partner, Zm10);
    // Exact equality needs the search to measure from the partner's frame by the same arithmetic.
    // FromWest is negative because the point lies west of that sheet.
    EXPECT_EQ(found.FromWest[0], EdgeDistancesMm(partnerFrame, Zm10, p.Y, p.X).z);
    EXPECT_EQ(found.AboveSouth[0], SouthEdgeAxesMm(partnerFrame, Zm10, p.Y, p.X).s);
}

} // namespace
} // namespace mapsheets
