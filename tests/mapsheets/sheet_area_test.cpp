// The sheets of an area against a reference that knows nothing of clipping or quadtrees: the
// area of a polygon inside an axis-parallel rectangle integrated column by column, on random
// polygons with holes, several parts and edges laid on sheet lines, over every SMO-5 sheet and
// every ZTM 10 sheet in S-JTSK.
#include "geodesy/official/official_grids.h"
#include "elementary/hypot.h"
#include "elementary/trigonometric.h"
#include "mapsheets/area_faults.h"
#include "mapsheets/area_polygon.h"
#include "mapsheets/sheet_area.h"
#include "mapsheets/sheet_by_name.h"
#include "mapsheets/ztm_etrs89.h"
#include "mapsheets/ztm_sjtsk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using mapsheets::AreaPolygon;
using mapsheets::PlaneBox;
using mapsheets::PlaneVertex;
using mapsheets::Ring;

const geodesy::OfficialGrids& Grids() {
    static const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(DIRU_TEST_GRID_DIR);
    return grids;
}

// The length of the vertical line U = u that lies inside the polygons (even-odd over all
// rings) between minV and maxV.
long double InsideLength(const std::vector<AreaPolygon>& polygons, long double u, long double minV,
                         long double maxV) {
    std::vector<long double> crossings;
    for (const AreaPolygon& polygon : polygons) {
        for (const Ring& ring : polygon.Rings) {
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const PlaneVertex& a = ring[i];
                const PlaneVertex& b = ring[(i + 1) % ring.size()];
                if ((a.U < u) != (b.U < u)) {
                    crossings.push_back(a.V + (b.V - a.V) * (u - a.U) / (b.U - a.U));
                }
            }
        }
    }
    std::sort(crossings.begin(), crossings.end());
    long double length = 0.0L;
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
        length += fmaxl(0.0L, fminl(crossings[k + 1], maxV) - fmaxl(crossings[k], minV));
    }
    return length;
}

// The area of the polygons inside the box: between consecutive breakpoints (the vertices' U and
// where an edge crosses the box's lower or upper V) the inside length is linear in U, so its
// value at the middle times the width is exact.
long double AreaInBox(const std::vector<AreaPolygon>& polygons, const PlaneBox& box) {
    std::vector<long double> breaks{box.MinU, box.MaxU};
    for (const AreaPolygon& polygon : polygons) {
        for (const Ring& ring : polygon.Rings) {
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const PlaneVertex& a = ring[i];
                const PlaneVertex& b = ring[(i + 1) % ring.size()];
                breaks.push_back(a.U);
                for (const long double v : {box.MinV, box.MaxV}) {
                    if ((a.V < v) != (b.V < v)) {
                        breaks.push_back(a.U + (b.U - a.U) * (v - a.V) / (b.V - a.V));
                    }
                }
            }
        }
    }
    std::sort(breaks.begin(), breaks.end());
    long double area = 0.0L;
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
        const long double from = fmaxl(breaks[k], box.MinU);
        const long double to = fminl(breaks[k + 1], box.MaxU);
        if (to > from) {
            area += (to - from) * InsideLength(polygons, (from + to) / 2, box.MinV, box.MaxV);
        }
    }
    return area;
}

// A star-shaped ring around the centre: radii from `inner` to `outer` metres at increasing
// angles, counter-clockwise or not; a vertex now and then moved onto the SMO-5 line nearest
// to it, so that edges run along and end on sheet lines.
Ring StarRing(std::mt19937_64& random, PlaneVertex centre, long double inner, long double outer,
              bool counterClockwise) {
    std::uniform_real_distribution<long double> radius(inner, outer);
    std::uniform_int_distribution<int> count(5, 40);
    std::uniform_int_distribution<int> snap(0, 3);
    const int n = count(random);
    Ring ring;
    for (int k = 0; k < n; ++k) {
        const long double angle = 2 * 3.14159265358979323846L * k / n;
        const long double r = radius(random);
        PlaneVertex p{centre.U + r * elementary::Cos(angle),
                      centre.V + r * elementary::Sin(angle)};
        switch (snap(random)) {
        case 0: p.U = 2500.0L * std::round(static_cast<double>(p.U / 2500.0L)); break;
        case 1: p.V = 2000.0L * std::round(static_cast<double>(p.V / 2000.0L)); break;
        default: break;
        }
        ring.push_back(p);
    }
    if (!counterClockwise) {
        std::reverse(ring.begin(), ring.end());
    }
    return ring;
}

// One or two star polygons (the second well apart), each with a hole or none; polygons that
// snapping made invalid are drawn again.
std::vector<AreaPolygon> RandomArea(std::mt19937_64& random) {
    std::uniform_real_distribution<long double> y(650000.0L, 750000.0L), x(1000000.0L, 1100000.0L);
    std::uniform_int_distribution<int> coin(0, 1);
    for (;;) {
        std::vector<AreaPolygon> polygons;
        const PlaneVertex centre{y(random), x(random)};
        const int parts = 1 + coin(random);
        for (int part = 0; part < parts; ++part) {
            const PlaneVertex c{centre.U + part * 40000.0L, centre.V};
            AreaPolygon polygon{{StarRing(random, c, 4000.0L, 12000.0L, coin(random) == 1)}};
            if (coin(random) == 1) {
                polygon.Rings.push_back(StarRing(random, c, 500.0L, 3000.0L, coin(random) == 1));
            }
            polygons.push_back(polygon);
        }
        const std::vector<std::string> labels(polygons.size(), "polygon");
        if (!mapsheets::FindAreaFault(polygons, labels)) {
            return polygons;
        }
    }
}

long double TotalArea(std::vector<AreaPolygon> polygons) {
    long double total = 0.0L;
    for (AreaPolygon& polygon : polygons) {
        mapsheets::OrientRings(polygon);
        for (const Ring& ring : polygon.Rings) {
            total += mapsheets::TwiceSignedArea(ring) / 2;
        }
    }
    return total;
}

long double Perimeter(const std::vector<AreaPolygon>& polygons) {
    long double perimeter = 0.0L;
    for (const AreaPolygon& polygon : polygons) {
        for (const Ring& ring : polygon.Rings) {
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const PlaneVertex& a = ring[i];
                const PlaneVertex& b = ring[(i + 1) % ring.size()];
                perimeter += elementary::Hypot(b.U - a.U, b.V - a.V);
            }
        }
    }
    return perimeter;
}

// A sheet listed has the reference's shares (to 1e-9); a sheet the reference gives no area is
// not listed; a sheet left out holds no more than a sliver: an overlap whose mean width (twice
// its area over its perimeter) is below TouchingWidth, its perimeter being at most the area's
// and twice the sheet's (the cut runs along the sheet's edges and back).
template <typename Sheet>
void ExpectSameAsReference(mapsheets::SheetArea& area, const std::vector<AreaPolygon>& polygons,
                           long double total, const Sheet& sheet, const PlaneBox& frame,
                           const std::string& name, int& listed) {
    const long double reference = AreaInBox(polygons, frame);
    const long double width = frame.MaxU - frame.MinU, height = frame.MaxV - frame.MinV;
    const long double sliver =
        mapsheets::TouchingWidth * (Perimeter(polygons) + 4 * (width + height)) / 2;
    const auto shares = area.SharesOf(sheet);
    if (shares) {
        EXPECT_NEAR(static_cast<double>(shares->OfSheet),
                    static_cast<double>(reference / (width * height)), 1e-9)
            << name;
        EXPECT_NEAR(static_cast<double>(shares->OfArea), static_cast<double>(reference / total),
                    1e-9)
            << name;
        ++listed;
    } else {
        EXPECT_LT(reference, sliver) << name << " holds " << static_cast<double>(reference) << " m2";
    }
    if (reference < 1e-6L) {
        EXPECT_FALSE(shares) << name << " only touches the area";
    }
}

TEST(SheetAreaTest, RandomPolygonsGiveTheSheetsAndSharesOfTheReference) {
    std::mt19937_64 random(33);
    for (int trial = 0; trial < 12; ++trial) {
        const std::vector<AreaPolygon> polygons = RandomArea(random);
        const long double total = TotalArea(polygons);
        const std::vector<std::string> labels(polygons.size(), "polygon");
        auto made = mapsheets::SheetArea::Make({mapsheets::AreaSystem::Sjtsk, polygons}, labels,
                                               {12.0L, 19.0L, 48.5L, 51.2L}, Grids());
        ASSERT_TRUE(std::holds_alternative<mapsheets::SheetArea>(made));
        auto& area = std::get<mapsheets::SheetArea>(made);
        int listed = 0;
        long double shareSum = 0.0L;
        mapsheets::ForEachSheet(mapsheets::Smo5, [&](const mapsheets::NamedSheet& sheet) {
            const PlaneBox frame{sheet.Corners.Ne.Y, sheet.Corners.Sw.Y, sheet.Corners.Ne.X,
                                 sheet.Corners.Sw.X};
            ExpectSameAsReference(area, polygons, total, sheet, frame, sheet.Name, listed);
            if (const auto shares = area.SharesOf(sheet)) {
                shareSum += shares->OfArea;
            }
        });
        EXPECT_GT(listed, 0);
        // The sheets tile the area: their shares of it add up to the whole, but for slivers.
        EXPECT_NEAR(static_cast<double>(shareSum), 1.0, 1e-5) << "trial " << trial;
        // The ZM 1:10 000 sheets (quadrilaterals off the axes, merged pairs) and the ZTM 10
        // sheets in ETRS89 (the area taken to longitude and latitude) tile it too.
        long double zmSum = 0.0L, etrs89Sum = 0.0L;
        mapsheets::ForEachSheet(mapsheets::Zm10, [&](const mapsheets::NamedSheet& sheet) {
            if (const auto shares = area.SharesOf(sheet)) {
                zmSum += shares->OfArea;
            }
        });
        mapsheets::ForEachZtmEtrs89Sheet(mapsheets::ZtmLevel::Ztm10, area.Extent(),
                                         [&](const mapsheets::ZtmEtrs89Sheet& sheet) {
                                             if (const auto shares = area.SharesOf(sheet)) {
                                                 etrs89Sum += shares->OfArea;
                                             }
                                         });
        EXPECT_NEAR(static_cast<double>(zmSum), 1.0, 1e-5) << "trial " << trial;
        EXPECT_NEAR(static_cast<double>(etrs89Sum), 1.0, 1e-5) << "trial " << trial;
        mapsheets::ForEachZtmSjtskSheet(mapsheets::ZtmLevel::Ztm10, [&](const mapsheets::ZtmSjtskSheet& sheet) {
            const mapsheets::SjtskRectangle f = mapsheets::ZtmSjtskFrame(sheet);
            ExpectSameAsReference(area, polygons, total, sheet,
                                  PlaneBox{f.EastY, f.WestY, f.NorthX, f.SouthX},
                                  mapsheets::ZtmSjtskCode(sheet), listed);
        });
    }
}

// An area that is exactly a sheet, or a sheet and its neighbour, gives those sheets whole and
// none of the sheets that touch them along an edge or at a corner.
TEST(SheetAreaTest, AreaOnSheetLinesListsNoTouchingSheet) {
    const auto praha = mapsheets::FindSheetByName("PRAHA 3-7");
    ASSERT_TRUE(praha);
    const Ring sheetRing{{735000.0L, 1056000.0L}, {732500.0L, 1056000.0L},
                         {732500.0L, 1054000.0L}, {735000.0L, 1054000.0L}};
    const Ring twoSheets{{737500.0L, 1056000.0L}, {732500.0L, 1056000.0L},
                         {732500.0L, 1054000.0L}, {737500.0L, 1054000.0L}};
    for (const Ring& ring : {sheetRing, twoSheets}) {
        const std::vector<AreaPolygon> polygons{{{ring}}};
        const std::vector<std::string> labels{"the polygon"};
        auto made = mapsheets::SheetArea::Make({mapsheets::AreaSystem::Sjtsk, polygons}, labels,
                                               {12.0L, 19.0L, 48.5L, 51.2L}, Grids());
        auto& area = std::get<mapsheets::SheetArea>(made);
        std::vector<std::string> names;
        mapsheets::ForEachSheet(mapsheets::Smo5, [&](const mapsheets::NamedSheet& sheet) {
            if (const auto shares = area.SharesOf(sheet)) {
                names.push_back(sheet.Name);
                EXPECT_DOUBLE_EQ(static_cast<double>(shares->OfSheet), 1.0) << sheet.Name;
            }
        });
        const std::vector<std::string> expected =
            ring.size() == sheetRing.size() && ring[0].U == 735000.0L
                ? std::vector<std::string>{"PRAHA 3-7"}
                : std::vector<std::string>{"PRAHA 3-7", "PRAHA 4-7"};
        EXPECT_EQ(names, expected);
    }
}

TEST(SheetAreaTest, MergedSheetCountsBothFrames) {
    // 11-11-22 is printed on 11-11-23: the merged sheet's outline holds both frames.
    const auto merged = mapsheets::FindSheetByName("11-11-22");
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->Outline.size(), 6u);
    const std::vector<Ring> pieces = mapsheets::SjtskPieces(merged->Outline);
    ASSERT_EQ(pieces.size(), 2u);
    AreaPolygon polygon;
    for (auto p = merged->Outline.rbegin(); p != merged->Outline.rend(); ++p) {
        polygon.Rings.resize(1);
        polygon.Rings[0].push_back({p->Y, p->X});
    }
    const std::vector<std::string> labels{"the polygon"};
    auto made = mapsheets::SheetArea::Make({mapsheets::AreaSystem::Sjtsk, {polygon}}, labels,
                                           {12.0L, 19.0L, 48.5L, 51.2L}, Grids());
    auto& area = std::get<mapsheets::SheetArea>(made);
    const auto shares = area.SharesOf(*merged);
    ASSERT_TRUE(shares);
    EXPECT_NEAR(static_cast<double>(shares->OfSheet), 1.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(shares->OfArea), 1.0, 1e-12);
}

// What makes polygons no area, each named.
TEST(AreaFaultTest, NamesWhatIsWrong) {
    const Ring square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const struct {
        std::vector<AreaPolygon> Polygons;
        std::string What; // empty: no fault
    } cases[] = {
        {{{{square}}}, ""},
        {{{{{{0, 0}, {10, 10}, {10, 0}, {0, 5}}}}}, "the outline of p1 crosses or touches itself"},
        {{{{{{0, 0}, {10, 0}, {5, 0}, {5, 5}}}}}, "the outline of p1 turns back on itself"},
        {{{{{{0, 0}, {10, 0}, {20, 0}}}}}, "the outline of p1 encloses no area"},
        {{{{square, {{2, 2}, {12, 2}, {12, 4}, {2, 4}}}}}, "the outline and hole 1 of p1 cross or touch"},
        {{{{square, {{20, 20}, {22, 20}, {22, 22}, {20, 22}}}}}, "hole 1 of p1 lies outside its outline"},
        {{{{square, {{1, 1}, {9, 1}, {9, 9}, {1, 9}}, {{2, 2}, {3, 2}, {3, 3}, {2, 3}}}}},
         "hole 2 of p1 lies inside hole 1"},
        // Neighbours along an edge and at a corner are one area; overlapping ones are not.
        {{{{square}}, {{{{10, 0}, {20, 0}, {20, 10}, {10, 10}}}}}, ""},
        {{{{square}}, {{{{10, 10}, {20, 10}, {20, 20}, {10, 20}}}}}, ""},
        {{{{square}}, {{{{5, 5}, {20, 5}, {20, 20}, {5, 20}}}}}, "p1 and p2 overlap"},
        {{{{square}}, {{{{2, 2}, {4, 2}, {4, 4}, {2, 4}}}}}, "p2 and p1 overlap"},
        // A part inside another's hole is no overlap.
        {{{{square, {{1, 1}, {9, 1}, {9, 9}, {1, 9}}}}, {{{{2, 2}, {4, 2}, {4, 4}, {2, 4}}}}}, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> labels;
        for (std::size_t k = 0; k < c.Polygons.size(); ++k) {
            // Appended, not "p" + std::to_string(...): g++ 12 at -O3 warns of an overlapping copy
            // there (-Wrestrict), a false alarm that warnings as errors would make a failure.
            std::string label = "p";
            label += std::to_string(k + 1);
            labels.push_back(std::move(label));
        }
        const auto fault = mapsheets::FindAreaFault(c.Polygons, labels);
        EXPECT_EQ(fault ? fault->What : "", c.What);
    }
}

} // namespace
