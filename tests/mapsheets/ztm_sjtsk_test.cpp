// The ZTM sheets in S-JTSK: known frames, codes both ways, the edge convention, positions on
// the sheet, the whole layout, and the SMO-5 sheets that ZTM 5 renames.
#include "mapsheets/sheet_by_name.h"
#include "mapsheets/smo5_search.h"
#include "mapsheets/ztm_sjtsk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace mapsheets {
namespace {

struct KnownSheet {
    const char* Code;
    ZtmLevel Level;
    long double WestY, EastY, NorthX, SouthX; // metres
};

// 0510-D-11 and 0510-C-15 as the agency's sheet index outlines them; the others worked out by
// hand from the layout: 0510 is row 5 (X from 920 000 + 4 x 40 000), column 10 (Y from
// 925 000 - 9 x 50 000); 0104-B-c the south-west quarter of the north-east quarter of 0104;
// 0301-B-07-4 the south-east quarter of the second sheet of the second row of 0301-B.
const KnownSheet KnownSheets[] = {
    {"0510", ZtmLevel::Ztm100, 475000.0L, 425000.0L, 1080000.0L, 1120000.0L},
    {"0510-D", ZtmLevel::Ztm50, 450000.0L, 425000.0L, 1100000.0L, 1120000.0L},
    {"0104-B-c", ZtmLevel::Ztm25, 750000.0L, 737500.0L, 930000.0L, 940000.0L},
    {"0510-D-11", ZtmLevel::Ztm10, 450000.0L, 445000.0L, 1108000.0L, 1112000.0L},
    {"0510-C-15", ZtmLevel::Ztm10, 455000.0L, 450000.0L, 1108000.0L, 1112000.0L},
    {"0301-B-07-4", ZtmLevel::Ztm5, 892500.0L, 890000.0L, 1006000.0L, 1008000.0L},
    {"0101", ZtmLevel::Ztm100, 925000.0L, 875000.0L, 920000.0L, 960000.0L},
    {"0810-D-25-4", ZtmLevel::Ztm5, 427500.0L, 425000.0L, 1238000.0L, 1240000.0L},
};

TEST(ZtmSjtsk, KnownSheetsAndTheirFrames) {
    for (const KnownSheet& known : KnownSheets) {
        SCOPED_TRACE(known.Code);
        const std::optional<ZtmSjtskSheet> sheet = ParseZtmSjtskCode(known.Code);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->Level, known.Level);
        EXPECT_EQ(ZtmSjtskCode(*sheet), known.Code);
        const SjtskRectangle frame = ZtmSjtskFrame(*sheet);
        EXPECT_EQ(frame.WestY, known.WestY);
        EXPECT_EQ(frame.EastY, known.EastY);
        EXPECT_EQ(frame.NorthX, known.NorthX);
        EXPECT_EQ(frame.SouthX, known.SouthX);
        // The centre lies on the sheet.
        EXPECT_EQ(ZtmSjtskSheetAt(known.Level, {.X = (known.NorthX + known.SouthX) / 2.0L,
                                                .Y = (known.WestY + known.EastY) / 2.0L}),
                  sheet);
    }
}

TEST(ZtmSjtsk, CodesInEitherCase) {
    EXPECT_EQ(ParseZtmSjtskCode("0104-b-C"), ParseZtmSjtskCode("0104-B-c"));
    EXPECT_EQ(ParseZtmSjtskCode("0510-d-11"), ParseZtmSjtskCode("0510-D-11"));
    EXPECT_EQ(ZtmSjtskCode(*ParseZtmSjtskCode("0301-b-07-4")), "0301-B-07-4");
}

TEST(ZtmSjtsk, RefusesWhatIsNoCode) {
    const char* const bad[] = {
        "0911",         "0001",      "0100",       "0111",          "0810-E",      "0510-E",
        "0510-D-26",    "0510-D-00", "0510-D-1",   "0510-D-011",    "0510-D-11-5", "0510-D-11-0",
        "0510-D-11-12", "0510-D-e",  "0510-D-a-1", "0510-D-11-4-1", "0510-",       "0510-D-",
        "0510-D-11-",   "510",       "05100",      " 0510",         "0510 ",       "0510-DD",
        "0510_D",       "0510--D",   "",           "05-10",         "0510-D-ab",   "0510-1",
        "NM-34-07",     "744_5534",
    };
    for (const char* code : bad) {
        EXPECT_FALSE(ParseZtmSjtskCode(code)) << '"' << code << '"';
    }
}

// A sheet holds its west and north edges; the layout ends at Y 425 000 m (exclusive) and
// 925 000 m, X 920 000 m and 1 240 000 m (exclusive).
TEST(ZtmSjtsk, EdgesAndTheEndsOfTheLayout) {
    const ZtmSjtskSheet d11 = *ParseZtmSjtskCode("0510-D-11");
    const ZtmSjtskSheet c15 = *ParseZtmSjtskCode("0510-C-15");
    EXPECT_EQ(ZtmSjtskSheetAt(ZtmLevel::Ztm10, {.X = 1108000.0L, .Y = 450000.0L}),
              d11); // its north-west
    EXPECT_EQ(ZtmSjtskSheetAt(ZtmLevel::Ztm10, {.X = 1110000.0L, .Y = 450000.0L}),
              d11); // west edge
    EXPECT_EQ(ZtmSjtskSheetAt(ZtmLevel::Ztm10, {.X = 1110000.0L, .Y = 450000.0001L}), c15);
    EXPECT_EQ(ZtmSjtskCode(*ZtmSjtskSheetAt(ZtmLevel::Ztm10, {.X = 1112000.0L, .Y = 447500.0L})),
              "0510-D-16"); // on the south edge: the sheet below
    EXPECT_EQ(ZtmSjtskCode(*ZtmSjtskSheetAt(ZtmLevel::Ztm10, {.X = 1111999.9999L, .Y = 447500.0L})),
              "0510-D-11");

    const struct {
        long double Y, X;
        const char* Code; // nullptr: outside the layout
    } cases[] = {
        {925000.0L, 920000.0L, "0101-A-01-1"},
        {925000.0001L, 920000.0L, nullptr},
        {925000.0L, 919999.9999L, nullptr},
        {425000.0001L, 1239999.9999L, "0810-D-25-4"},
        {425000.0L, 1100000.0L, nullptr},
        {700000.0L, 1240000.0L, nullptr},
        {NAN, 1100000.0L, nullptr},
        {700000.0L, NAN, nullptr},
        {INFINITY, 1100000.0L, nullptr},
        {-700000.0L, -1100000.0L, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<ZtmSjtskSheet> sheet =
            ZtmSjtskSheetAt(ZtmLevel::Ztm5, {.X = c.X, .Y = c.Y});
        ASSERT_EQ(sheet.has_value(), c.Code != nullptr) << c.Y << " " << c.X;
        if (sheet) {
            EXPECT_EQ(ZtmSjtskCode(*sheet), c.Code);
        }
    }
    EXPECT_FALSE(ZtmSjtskSheetAt(ZtmLevel::Ztm250, {.X = 1100000.0L, .Y = 700000.0L}));
}

TEST(ZtmSjtsk, PositionOnTheSheetInMillimetres) {
    const ZtmSjtskSheet d11 = *ParseZtmSjtskCode("0510-D-11"); // 1:10 000, 5 km x 4 km
    const struct {
        long double Y, X, FromWest, FromSouth;
    } cases[] = {
        {450000.0L, 1112000.0L, 0.0L, 0.0L},     // south-west corner
        {445000.0L, 1108000.0L, 500.0L, 400.0L}, // north-east corner
        {447500.0L, 1110000.0L, 250.0L, 200.0L}, {447499.5L, 1109999.75L, 250.05L, 200.025L},
        {450001.0L, 1112002.0L, -0.1L, -0.2L}, // west and south of the sheet
    };
    for (const auto& c : cases) {
        const EdgeDistances position = ZtmSjtskPosition(d11, {.X = c.X, .Y = c.Y});
        EXPECT_NEAR(position.z, c.FromWest, 1e-12L);
        EXPECT_NEAR(position.j, c.FromSouth, 1e-12L);
    }
    // 1:100 000: the 50 km x 40 km sheet is 500 mm x 400 mm as well.
    const EdgeDistances ztm100 =
        ZtmSjtskPosition(*ParseZtmSjtskCode("0510"), {.X = 1100000.0L, .Y = 450000.0L});
    EXPECT_EQ(ztm100.z, 250.0L);
    EXPECT_EQ(ztm100.j, 200.0L);
}

std::vector<ZtmSjtskSheet> SheetsOf(ZtmLevel level) {
    std::vector<ZtmSjtskSheet> sheets;
    ForEachZtmSjtskSheet(level, [&](const ZtmSjtskSheet& sheet) { sheets.push_back(sheet); });
    return sheets;
}

const ZtmLevel SjtskLevels[] = {ZtmLevel::Ztm100, ZtmLevel::Ztm50, ZtmLevel::Ztm25, ZtmLevel::Ztm10,
                                ZtmLevel::Ztm5};

// Every sheet of the layout once, in the order of the codes; every code reads back; every
// sheet lies in the sheet its code without the last part names.
TEST(ZtmSjtsk, WholeLayoutInCodeOrder) {
    const std::size_t counts[] = {80, 320, 1280, 8000, 32000};
    for (std::size_t k = 0; k < std::size(SjtskLevels); ++k) {
        SCOPED_TRACE(static_cast<int>(SjtskLevels[k]));
        const std::vector<ZtmSjtskSheet> sheets = SheetsOf(SjtskLevels[k]);
        ASSERT_EQ(sheets.size(), counts[k]);
        std::string previous;
        for (const ZtmSjtskSheet& sheet : sheets) {
            const std::string code = ZtmSjtskCode(sheet);
            ASSERT_LT(previous, code);
            previous = code;
            ASSERT_EQ(ParseZtmSjtskCode(code), sheet) << code;
            if (sheet.Level == ZtmLevel::Ztm100) {
                continue;
            }
            const std::optional<ZtmSjtskSheet> parent =
                ParseZtmSjtskCode(code.substr(0, code.rfind('-')));
            ASSERT_TRUE(parent) << code;
            const SjtskRectangle inner = ZtmSjtskFrame(sheet);
            const SjtskRectangle outer = ZtmSjtskFrame(*parent);
            ASSERT_TRUE(inner.WestY <= outer.WestY && inner.EastY >= outer.EastY &&
                        inner.NorthX >= outer.NorthX && inner.SouthX <= outer.SouthX)
                << code;
        }
    }
    EXPECT_TRUE(SheetsOf(ZtmLevel::Ztm250).empty());
}

// The centre of random sheets of every level, points 1 mm inside each corner, and the
// corners the sheet holds give back the sheet.
TEST(ZtmSjtsk, PointsOfASheetGiveItBack) {
    std::mt19937_64 random(510);
    for (const ZtmLevel level : SjtskLevels) {
        const std::vector<ZtmSjtskSheet> sheets = SheetsOf(level);
        std::uniform_int_distribution<std::size_t> pick(0, sheets.size() - 1);
        for (int k = 0; k < 200; ++k) {
            const ZtmSjtskSheet& sheet = sheets[pick(random)];
            const SjtskRectangle f = ZtmSjtskFrame(sheet);
            constexpr long double mm = 0.001L;
            const long double points[][2] = {
                {(f.WestY + f.EastY) / 2.0L, (f.NorthX + f.SouthX) / 2.0L},
                {f.WestY - mm, f.SouthX - mm},
                {f.WestY - mm, f.NorthX + mm},
                {f.EastY + mm, f.NorthX + mm},
                {f.EastY + mm, f.SouthX - mm},
            };
            for (const auto& p : points) {
                const std::optional<ZtmSjtskSheet> found =
                    ZtmSjtskSheetAt(level, {.X = p[1], .Y = p[0]});
                ASSERT_TRUE(found);
                ASSERT_EQ(ZtmSjtskCode(*found), ZtmSjtskCode(sheet));
            }
            // The north-west corner is the sheet's own; the south-east corner is not, but the
            // nearest number to it inside is.
            EXPECT_EQ(ZtmSjtskSheetAt(level, {.X = f.NorthX, .Y = f.WestY}), sheet);
            EXPECT_EQ(ZtmSjtskSheetAt(level, {.X = nextafterl(f.SouthX, 0.0L),
                                              .Y = nextafterl(f.EastY, INFINITY)}),
                      sheet);
            const std::optional<ZtmSjtskSheet> southEast =
                ZtmSjtskSheetAt(level, {.X = f.SouthX, .Y = f.EastY});
            if (southEast) {
                EXPECT_EQ(*southEast, (ZtmSjtskSheet{level, sheet.Column + 1, sheet.Row + 1}));
            }
        }
    }
}

// The sheets that hold a point's ZTM 5 sheet are the point's own sheets of every level: at
// random points and at points on the edges and corners of sheets (multiples of 500 m).
TEST(ZtmSjtsk, TheZtm5SheetGivesTheSheetsOfEveryLevel) {
    std::mt19937_64 random(25);
    std::uniform_real_distribution<double> y(425000.0, 925000.0), x(920000.0, 1240000.0);
    std::uniform_int_distribution<int> edgeY(851, 1850), edgeX(1841, 2479); // times 500 m
    for (int k = 0; k < 20000; ++k) {
        const PlanePoint point =
            k % 2 == 0 ? PlanePoint{.X = x(random), .Y = y(random)}
                       : PlanePoint{.X = 500.0L * edgeX(random), .Y = 500.0L * edgeY(random)};
        const std::optional<ZtmSjtskSheet> ztm5 = ZtmSjtskSheetAt(ZtmLevel::Ztm5, point);
        ASSERT_TRUE(ztm5) << point.Y << " " << point.X;
        for (const ZtmLevel level : SjtskLevels) {
            ASSERT_EQ(ZtmSjtskSheetHolding(level, *ztm5), ZtmSjtskSheetAt(level, point))
                << point.Y << " " << point.X << " level " << static_cast<int>(level);
        }
    }
}

// ZTM 5 renames the SMO-5 sheets: at random points more than 0.25 m inside a ZTM 5 sheet (the
// SMO-5 search's margin), SMO-5 finds one sheet with the same frame, on which the point has the
// same position to the last bit.
TEST(ZtmSjtsk, Ztm5SheetsAreTheSmo5Sheets) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> y(430000.0, 905000.0);
    std::uniform_real_distribution<double> x(930000.0, 1230000.0);
    int compared = 0;
    for (int k = 0; k < 3000; ++k) {
        const long double Y = y(random);
        const long double X = x(random);
        const ZtmSjtskSheet sheet = *ZtmSjtskSheetAt(ZtmLevel::Ztm5, {.X = X, .Y = Y});
        const SjtskRectangle f = ZtmSjtskFrame(sheet);
        if (f.WestY - Y < 0.3L || Y - f.EastY < 0.3L || X - f.NorthX < 0.3L ||
            f.SouthX - X < 0.3L) {
            continue;
        }
        reclist found;
        FindSmo5Sheets({.X = X, .Y = Y}, found);
        if (found.Count == 0) {
            continue; // beyond the SMO-5 blocks
        }
        ASSERT_EQ(found.Count, 1) << Y << " " << X;
        const Frame smo5 = FindSheetByName(found.Names[0])->Corners;
        ASSERT_EQ(smo5.Sw.Y, f.WestY) << found.Names[0];
        ASSERT_EQ(smo5.Ne.Y, f.EastY) << found.Names[0];
        ASSERT_EQ(smo5.Ne.X, f.NorthX) << found.Names[0];
        ASSERT_EQ(smo5.Sw.X, f.SouthX) << found.Names[0];
        const EdgeDistances position = ZtmSjtskPosition(sheet, {.X = X, .Y = Y});
        ASSERT_EQ(position.z, found.FromWest[0]) << found.Names[0];
        ASSERT_EQ(position.j, found.FromSouth[0]) << found.Names[0];
        ++compared;
    }
    EXPECT_GT(compared, 2000);
}

} // namespace
} // namespace mapsheets
