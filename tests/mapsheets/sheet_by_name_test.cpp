// Sheets by name: the names the lists write, and the outlines the search tests.
#include "lookup.h"

#include "elementary/hypot.h"
#include "mapsheets/merged_sheet_pairs.h"
#include "mapsheets/sheet_by_name.h"
#include "mapsheets/smo5_block_table.h"
#include "mapsheets/zm_series_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace mapsheets {
namespace {

struct NameCase {
    const char* Typed;
    const char* Listed; // nullptr: no such sheet
    MapSeries Series;
};

TEST(FindSheetByName, ReadsTheNamesAsTheListsWriteThem) {
    const NameCase cases[] = {
        {"12", "12", Zm200},
        {"12-2", "12-2", Zm100},
        {"12-24", "12-24", Zm50},
        {"12-243", "12-243", Zm25},
        {"12-24-17", "12-24-17", Zm10},
        {"  12-24-17\t", "12-24-17", Zm10},
        {"01-11-01", "01-11-01", Zm10},
        {"PRAHA 3-7", "PRAHA 3-7", Smo5},
        {"praha 3-7", "PRAHA 3-7", Smo5},
        {"Český Brod 9-7", "ČESKÝ BROD 9-7", Smo5},
        {"CESKY BROD 9-7", "ČESKÝ BROD 9-7", Smo5},
        {"cesky  brod 9-7", "ČESKÝ BROD 9-7", Smo5},
        {"ČESKÝ TĚŠÍN 9-6", "ČESKÝ TĚŠÍN 9-6", Smo5},
        {"11-11-23 + 11-11-22", "11-11-23 + 11-11-22", Zm10},
        {"11-11-23+11-11-22", "11-11-23 + 11-11-22", Zm10},
        {"11-11-22", "11-11-23 + 11-11-22", Zm10},
        {"11-11-23", "11-11-23", Zm10},
        // Not sheets: a missing 1:200 000 sheet, quadrants and cells out of range, wrong forms,
        // a pair that is not merged, an unknown town, an empty name.
        {"05", nullptr, Zm200},
        {"36", nullptr, Zm200},
        {"12-5", nullptr, Zm100},
        {"12-20", nullptr, Zm50},
        {"12-245", nullptr, Zm25},
        {"12-24-26", nullptr, Zm10},
        {"12-24-00", nullptr, Zm10},
        {"12-24-7", nullptr, Zm10},
        {"1", nullptr, Zm200},
        {"12-2417", nullptr, Zm10},
        {"11-11-22 + 11-11-23", nullptr, Zm10},
        {"12-24-17 + 12-24-18", nullptr, Zm10},
        {"PRAHA 3", nullptr, Smo5},
        {"PRAHA 37", nullptr, Smo5},
        {"PRAGUE 3-7", nullptr, Smo5},
        {"", nullptr, Smo5},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        const std::optional<NamedSheet> sheet = FindSheetByName(c.Typed);
        if (c.Listed == nullptr) {
            EXPECT_FALSE(sheet.has_value());
            continue;
        }
        ASSERT_TRUE(sheet.has_value());
        EXPECT_EQ(sheet->Name, c.Listed);
        EXPECT_EQ(sheet->Series, c.Series);
    }
}

TEST(FoldedSheetName, NoTwoTownsFoldToOneName) {
    std::set<std::string> folded;
    for (std::string_view town : Smo5TownNames) {
        EXPECT_TRUE(folded.insert(FoldedSheetName(town)).second) << town;
        EXPECT_EQ(FoldedSheetName(town).find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ -."),
                  std::string::npos)
            << town;
    }
}

// ČÚZK's SM5 layer, S-JTSK, exact.
TEST(FindSheetByName, Smo5FramesMatchTheSm5Layer) {
    struct Sm5Sheet {
        const char* Name;
        long double EastY, WestY, NorthX, SouthX;
    };
    const Sm5Sheet sheets[] = {
        {"BOHUMÍN 0-7", 450000.0L, 452500.0L, 1094000.0L, 1096000.0L},
        {"OSTRAVA 0-2", 450000.0L, 452500.0L, 1104000.0L, 1106000.0L},
        {"ČESKÝ TĚŠÍN 9-6", 447500.0L, 450000.0L, 1112000.0L, 1114000.0L},
    };
    for (const Sm5Sheet& s : sheets) {
        SCOPED_TRACE(s.Name);
        const std::optional<NamedSheet> sheet = FindSheetByName(s.Name);
        ASSERT_TRUE(sheet.has_value());
        const Frame& f = sheet->Corners;
        EXPECT_EQ(f.Sw.Y, s.WestY);
        EXPECT_EQ(f.Sw.X, s.SouthX);
        EXPECT_EQ(f.Nw.Y, s.WestY);
        EXPECT_EQ(f.Nw.X, s.NorthX);
        EXPECT_EQ(f.Ne.Y, s.EastY);
        EXPECT_EQ(f.Ne.X, s.NorthX);
        EXPECT_EQ(f.Se.Y, s.EastY);
        EXPECT_EQ(f.Se.X, s.SouthX);
    }
}

TEST(FindSheetByName, ZmSheetIsTheFrameTheSearchComputes) {
    const std::optional<NamedSheet> sheet = FindSheetByName("12-24-17");
    ASSERT_TRUE(sheet.has_value());
    const Frame frame = ComputeZmFrame({12, 2, 4, 17}, Zm10);
    ASSERT_EQ(sheet->Outline.size(), 4u);
    EXPECT_EQ(sheet->Outline[0].X, frame.Sw.X);
    EXPECT_EQ(sheet->Outline[1].Y, frame.Nw.Y);
    EXPECT_EQ(sheet->Outline[2].X, frame.Ne.X);
    EXPECT_EQ(sheet->Outline[3].Y, frame.Se.Y);
}

long double Cross(const PlanePoint& o, const PlanePoint& a, const PlanePoint& b) {
    return (a.Y - o.Y) * (b.X - o.X) - (a.X - o.X) * (b.Y - o.Y);
}

long double DistanceToSegment(const PlanePoint& p, const PlanePoint& a, const PlanePoint& b) {
    const long double dy = b.Y - a.Y, dx = b.X - a.X;
    long double t = ((p.Y - a.Y) * dy + (p.X - a.X) * dx) / (dy * dy + dx * dx);
    t = t < 0.0L ? 0.0L : (t > 1.0L ? 1.0L : t);
    return elementary::Hypot(p.Y - (a.Y + t * dy), p.X - (a.X + t * dx));
}

long double DistanceToEdges(const std::vector<PlanePoint>& outline, const PlanePoint& p) {
    long double nearest = INFINITY;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        nearest =
            fminl(nearest, DistanceToSegment(p, outline[i], outline[(i + 1) % outline.size()]));
    }
    return nearest;
}

// Inside the outline by the crossing count, or within `tolerance` metres of its boundary.
bool OutlineHolds(const std::vector<PlanePoint>& outline, const PlanePoint& p,
                  long double tolerance) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const PlanePoint& a = outline[i];
        const PlanePoint& b = outline[(i + 1) % outline.size()];
        if (DistanceToSegment(p, a, b) <= tolerance) {
            return true;
        }
        if ((a.X > p.X) != (b.X > p.X) && p.Y < a.Y + (p.X - a.X) * (b.Y - a.Y) / (b.X - a.X)) {
            inside = !inside;
        }
    }
    return inside;
}

// The search accepts points closer than t to each edge line (ZM t = scale * 5e-5 m, SMO-5
// 0.25 m), so next to a corner up to t / sin(a / 2) from it, a the interior angle: at most
// 1.47 t for the angles of 86 to 94 degrees of the ZM grid, and t * sqrt 2 for SMO-5.
long double OutlineTolerance(MapSeries series) {
    return 1.5L * (series == Smo5 ? 0.25L : ScaleOf(series) * ZmEdgeTolerancePerScale);
}

TEST(FindSheetByName, MergedSheetJoinsItsFrameToItsPartnersOnTheSharedEdge) {
    for (const MergedSheetPair& pair : MergedSheetPairs) {
        const std::string name = std::string(pair.MergedInto) + " + " + std::string(pair.Sheet);
        SCOPED_TRACE(name);
        std::optional<NamedSheet> sheet;
        ASSERT_NO_THROW(sheet = FindSheetByName(name));
        ASSERT_TRUE(sheet.has_value());
        EXPECT_EQ(sheet->Name, name);
        // 15-42-11 and 15-42-15 lie at the two ends of one row: its own frame alone.
        const bool apart = pair.Sheet == "15-42-11";
        ASSERT_EQ(sheet->Outline.size(), apart ? 4u : 6u);
        // The frames lie in the outline (their corner means), and it is clockwise.
        for (std::string_view part : {pair.Sheet, pair.MergedInto}) {
            if (apart && part == pair.MergedInto) {
                continue;
            }
            const Frame frame = ComputeZmFrame(ParseZm10Designation(part), Zm10);
            EXPECT_TRUE(OutlineHolds(sheet->Outline, testing::CornerMean(frame), 0.0L)) << part;
        }
        long double area = 0.0L;
        for (std::size_t i = 1; i + 1 < sheet->Outline.size(); ++i) {
            area += Cross(sheet->Outline[0], sheet->Outline[i], sheet->Outline[i + 1]);
        }
        EXPECT_LT(area, 0.0L); // clockwise with north up in (Y west, X south) axes
    }
}

TEST(ForEachSheet, ListsEverySheetOnceUnderANameThatFindsIt) {
    // 1:10 000: 8 000 sheets, of which 24 are listed only merged with their partner.
    const std::size_t counts[] = {20, 80, 320, 1280, 7976, 20300};
    for (int s = Zm200; s <= Smo5; ++s) {
        const auto series = static_cast<MapSeries>(s);
        std::set<std::string> names;
        bool allFound = true;
        ForEachSheet(series, [&](const NamedSheet& sheet) {
            names.insert(sheet.Name);
            const std::optional<NamedSheet> again = FindSheetByName(sheet.Name);
            allFound = allFound && again && again->Series == series &&
                       again->Outline.size() == sheet.Outline.size() &&
                       again->Corners.Sw.X == sheet.Corners.Sw.X &&
                       again->Corners.Ne.Y == sheet.Corners.Ne.Y;
        });
        EXPECT_EQ(names.size(), counts[s - 1]) << s;
        EXPECT_TRUE(allFound) << s;
    }
}

// Away from the edges, a point of a series' layout lies in exactly one sheet that ForEachSheet
// lists: random points over the country, and random points in the corner boxes of the merged
// sheets, where a merged sheet and its partner once both held the partner's frame.
TEST(ForEachSheet, AwayFromTheEdgesEachPointLiesInOneSheet) {
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<long double> unit(0.0L, 1.0L);
    std::vector<PlanePoint> points;
    for (int k = 0; k < 300; ++k) {
        points.push_back(
            {.X = 950000.0L + 250000.0L * unit(random), .Y = 450000.0L + 430000.0L * unit(random)});
    }
    for (const MergedSheetPair& pair : MergedSheetPairs) {
        const CornerBox box = CornerBoxOf(
            FindSheetByName(std::string(pair.MergedInto) + " + " + std::string(pair.Sheet))
                ->Corners);
        for (int k = 0; k < 40; ++k) {
            points.push_back({.X = box.MinX + (box.MaxX - box.MinX) * unit(random),
                              .Y = box.MinY + (box.MaxY - box.MinY) * unit(random)});
        }
    }
    for (int s = Zm200; s <= Smo5; ++s) {
        const auto series = static_cast<MapSeries>(s);
        std::vector<NamedSheet> sheets;
        std::vector<CornerBox> boxes;
        ForEachSheet(series, [&](const NamedSheet& sheet) {
            sheets.push_back(sheet);
            boxes.push_back(CornerBoxOf(sheet.Corners));
        });
        const long double tolerance = OutlineTolerance(series);
        int away = 0;
        for (const PlanePoint& p : points) {
            std::vector<std::string> holding;
            bool nearAnEdge = false;
            for (std::size_t k = 0; k < sheets.size(); ++k) {
                const NamedSheet& sheet = sheets[k];
                if (!HoldsWidened(boxes[k], tolerance, p) ||
                    !OutlineHolds(sheet.Outline, p, tolerance)) {
                    continue;
                }
                nearAnEdge = nearAnEdge || DistanceToEdges(sheet.Outline, p) <= tolerance;
                holding.push_back(sheet.Name);
            }
            if (nearAnEdge || holding.empty()) {
                continue;
            }
            ++away;
            EXPECT_EQ(holding.size(), 1u) << "series " << s << ", Y " << p.Y << " X " << p.X << ": "
                                          << ::testing::PrintToString(holding);
        }
        EXPECT_GT(away, 800) << s;
    }
}

// Every sheet the search puts a point on holds it in the outline its name gives, up to the
// edge tolerance: random points over the country and next to the edges of random sheets.
TEST(FindSheetByName, EverySheetTheSearchFindsHoldsThePoint) {
    std::mt19937_64 random(20240610);
    std::uniform_real_distribution<long double> unit(0.0L, 1.0L);
    std::vector<PlanePoint> points;
    for (int k = 0; k < 20000; ++k) {
        const long double y = 430000.0L + 480000.0L * unit(random);
        const long double x = 930000.0L + 300000.0L * unit(random);
        points.push_back({.X = x, .Y = y});
    }
    // Near the edges: within twice the tolerance of the corner box of every 7th sheet, and
    // around every merged sheet.
    for (int s = Zm200; s <= Smo5; ++s) {
        const auto series = static_cast<MapSeries>(s);
        const long double margin = 2.0L * OutlineTolerance(series);
        int index = 0;
        ForEachSheet(series, [&](const NamedSheet& sheet) {
            const bool merged = sheet.Name.find('+') != std::string::npos;
            if (index++ % 7 != 0 && !merged) {
                return;
            }
            const CornerBox box = CornerBoxOf(sheet.Corners);
            for (int k = 0; k < (merged ? 200 : 4); ++k) {
                const long double u = unit(random);
                const long double v = unit(random);
                const bool onYEdge = unit(random) < 0.5L;
                const long double edgeY = unit(random) < 0.5L ? box.MinY : box.MaxY;
                const long double edgeX = unit(random) < 0.5L ? box.MinX : box.MaxX;
                const long double off = (2.0L * u - 1.0L) * margin;
                points.push_back(
                    onYEdge
                        ? PlanePoint{.X = box.MinX + v * (box.MaxX - box.MinX), .Y = edgeY + off}
                        : PlanePoint{.X = edgeX + off, .Y = box.MinY + v * (box.MaxY - box.MinY)});
            }
        });
    }
    int tested = 0;
    for (const PlanePoint& p : points) {
        const SheetResults results = testing::Lookup(p);
        for (int s = Zm200; s <= Smo5; ++s) {
            const auto series = static_cast<MapSeries>(s);
            const reclist& found = ResultOf(results, series);
            for (int k = 0; k < found.Count; ++k) {
                const std::optional<NamedSheet> sheet = FindSheetByName(found.Names[k]);
                ASSERT_TRUE(sheet.has_value()) << found.Names[k];
                ++tested;
                EXPECT_TRUE(OutlineHolds(sheet->Outline, p, OutlineTolerance(series)))
                    << found.Names[k] << " Y " << p.Y << " X " << p.X;
            }
        }
    }
    EXPECT_GT(tested, 100000);
}

} // namespace
} // namespace mapsheets
