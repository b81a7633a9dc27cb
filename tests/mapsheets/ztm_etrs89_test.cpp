// The ZTM sheets in ETRS89: known frames, codes both ways, the edge convention and the sheets
// that reach into the country's area.
#include "mapsheets/ztm_etrs89.h"

#include "elementary/trigonometric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace mapsheets {
namespace {

// Whole degrees and arc minutes, rounded once as the frames are.
long double Edge(int degrees, int minutes) {
    return static_cast<long double>(degrees * 60 + minutes) / 60.0L;
}

struct KnownSheet {
    const char* Code;
    ZtmLevel Level;
    int South[2], North[2], West[2], East[2]; // degrees, minutes
};

// NM-34-07-1-D-15 as the agency's sheet index outlines it; the others worked out by hand:
// NM-33 is 12-18 deg E, 48-52 deg N; its sheet 02 the middle one of the north row, 51-52 N,
// 14-16 E; 11 the middle one of the south row, 48-49 N, 14-16 E; and so on down.
const KnownSheet KnownSheets[] = {
    {"NM-33-02", ZtmLevel::Ztm250, {51, 0}, {52, 0}, {14, 0}, {16, 0}},
    {"NM-33-02-7", ZtmLevel::Ztm100, {51, 0}, {51, 20}, {14, 0}, {14, 40}},
    {"NM-33-02-7-C", ZtmLevel::Ztm50, {51, 0}, {51, 10}, {14, 0}, {14, 20}},
    {"NM-33-11-4-A-d", ZtmLevel::Ztm25, {48, 30}, {48, 35}, {14, 10}, {14, 20}},
    {"NM-34-07-1-D-15", ZtmLevel::Ztm10, {49, 44}, {49, 46}, {18, 36}, {18, 40}},
    {"NM-33-11-4-A-20-2", ZtmLevel::Ztm5, {48, 33}, {48, 34}, {14, 18}, {14, 20}},
    {"NM-33-01", ZtmLevel::Ztm250, {51, 0}, {52, 0}, {12, 0}, {14, 0}},
    {"NM-34-12-9-D-25-4", ZtmLevel::Ztm5, {48, 0}, {48, 1}, {23, 58}, {24, 0}},
};

TEST(ZtmEtrs89, KnownSheetsAndTheirFrames) {
    for (const KnownSheet& known : KnownSheets) {
        SCOPED_TRACE(known.Code);
        const std::optional<ZtmEtrs89Sheet> sheet = ParseZtmEtrs89Code(known.Code);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->Level, known.Level);
        EXPECT_EQ(ZtmEtrs89Code(*sheet), known.Code);
        const LonLatBox frame = ZtmEtrs89Frame(*sheet);
        EXPECT_EQ(frame.South, Edge(known.South[0], known.South[1]));
        EXPECT_EQ(frame.North, Edge(known.North[0], known.North[1]));
        EXPECT_EQ(frame.West, Edge(known.West[0], known.West[1]));
        EXPECT_EQ(frame.East, Edge(known.East[0], known.East[1]));
        EXPECT_EQ(ZtmEtrs89SheetAt(known.Level, {.Latitude = (frame.South + frame.North) / 2.0L,
                                                 .Longitude = (frame.West + frame.East) / 2.0L}),
                  sheet);
    }
}

TEST(ZtmEtrs89, CodesInEitherCase) {
    EXPECT_EQ(ParseZtmEtrs89Code("nm-34-07-1-d-15"), ParseZtmEtrs89Code("NM-34-07-1-D-15"));
    EXPECT_EQ(ZtmEtrs89Code(*ParseZtmEtrs89Code("Nm-33-11-4-a-D")), "NM-33-11-4-A-d");
}

TEST(ZtmEtrs89, RefusesWhatIsNoCode) {
    const char* const bad[] = {
        "NM-35-01",
        "NM-32-12",
        "NL-33-01",
        "NN-33-01",
        "NM-33-13",
        "NM-33-00",
        "NM-33-2",
        "NM-33-002",
        "NM-33-02-0",
        "NM-33-02-10",
        "NM-33-02-7-E",
        "NM-33-02-7-C-e",
        "NM-33-02-7-C-26",
        "NM-33-02-7-C-00",
        "NM-33-02-7-C-15-5",
        "NM-33-02-7-C-15-0",
        "NM-33-02-7-C-d-1",
        "NM-33",
        "NM-33-",
        "NM33-02",
        "NM-33-02-",
        " NM-33-02",
        "NM-33-02 ",
        "NM-33-02-7-CC",
        "NM-33-02-A",
        "N-33-02",
        "",
        "0510-D-11",
    };
    for (const char* code : bad) {
        EXPECT_FALSE(ParseZtmEtrs89Code(code)) << '"' << code << '"';
    }
}

// A sheet holds its south and west edges; the layout is 12 to 24 deg E, 48 to 52 deg N, the
// east and north ends not included.
TEST(ZtmEtrs89, EdgesAndTheEndsOfTheLayout) {
    const ZtmEtrs89Sheet sheet = *ParseZtmEtrs89Code("NM-34-07-1-D-15");
    const LonLatBox f = ZtmEtrs89Frame(sheet);
    EXPECT_EQ(ZtmEtrs89SheetAt(ZtmLevel::Ztm10, {.Latitude = f.South, .Longitude = f.West}), sheet);
    EXPECT_EQ(ZtmEtrs89Code(
                  *ZtmEtrs89SheetAt(ZtmLevel::Ztm10, {.Latitude = f.North, .Longitude = f.West})),
              "NM-34-07-1-D-10");
    EXPECT_EQ(ZtmEtrs89Code(
                  *ZtmEtrs89SheetAt(ZtmLevel::Ztm10, {.Latitude = f.South, .Longitude = f.East})),
              "NM-34-07-2-C-11"); // the next ZTM 100 sheet
    EXPECT_EQ(ZtmEtrs89SheetAt(ZtmLevel::Ztm10, {.Latitude = nextafterl(f.North, 0.0L),
                                                 .Longitude = nextafterl(f.East, 0.0L)}),
              sheet);

    const struct {
        long double Latitude, Longitude;
        const char* Code; // nullptr: outside the layout
    } cases[] = {
        {48.0L, 12.0L, "NM-33-10-7-C-21-3"},
        {nextafterl(48.0L, 0.0L), 12.0L, nullptr},
        {48.0L, nextafterl(12.0L, 0.0L), nullptr},
        {nextafterl(52.0L, 0.0L), nextafterl(24.0L, 0.0L), "NM-34-03-3-B-05-2"},
        {52.0L, 15.0L, nullptr},
        {50.0L, 24.0L, nullptr},
        {NAN, 15.0L, nullptr},
        {50.0L, NAN, nullptr},
        {-INFINITY, 15.0L, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<ZtmEtrs89Sheet> found =
            ZtmEtrs89SheetAt(ZtmLevel::Ztm5, {.Latitude = c.Latitude, .Longitude = c.Longitude});
        ASSERT_EQ(found.has_value(), c.Code != nullptr) << c.Latitude << " " << c.Longitude;
        if (found) {
            EXPECT_EQ(ZtmEtrs89Code(*found), c.Code);
        }
    }
}

const LonLatBox Area{12.0L, 19.0L, 48.5L, 51.2L};

std::vector<ZtmEtrs89Sheet> SheetsOf(ZtmLevel level, const LonLatBox& area) {
    std::vector<ZtmEtrs89Sheet> sheets;
    ForEachZtmEtrs89Sheet(level, area, [&](const ZtmEtrs89Sheet& s) { sheets.push_back(s); });
    return sheets;
}

// Sheets that reach into 12-19 deg E, 48.5-51.2 deg N; those that only touch its edge
// (48 deg 30', 51 deg 12', 19 deg) are left out. Counted by hand: ZTM 250 4 x 4 (48-52 N,
// 12-20 E); ZTM 100 9 rows (48 deg 20' to 51 deg 20') x 11 columns (12 deg to 19 deg 20');
// ZTM 50 17 x 21; ZTM 25 33 x 42; ZTM 10 81 x 105; ZTM 5 162 x 210.
TEST(ZtmEtrs89, SheetsThatReachIntoTheArea) {
    const std::size_t counts[] = {16, 99, 357, 1386, 8505, 34020};
    for (std::size_t k = 0; k < ZtmLevels.size(); ++k) {
        SCOPED_TRACE(static_cast<int>(ZtmLevels[k]));
        const std::vector<ZtmEtrs89Sheet> sheets = SheetsOf(ZtmLevels[k], Area);
        ASSERT_EQ(sheets.size(), counts[k]);
        std::string previous;
        for (const ZtmEtrs89Sheet& sheet : sheets) {
            const std::string code = ZtmEtrs89Code(sheet);
            ASSERT_LT(previous, code);
            previous = code;
            ASSERT_EQ(ParseZtmEtrs89Code(code), sheet) << code;
            ASSERT_TRUE(Overlap(ZtmEtrs89Frame(sheet), Area)) << code;
            if (sheet.Level == ZtmLevel::Ztm250) {
                continue;
            }
            const std::optional<ZtmEtrs89Sheet> parent =
                ParseZtmEtrs89Code(code.substr(0, code.rfind('-')));
            ASSERT_TRUE(parent) << code;
            const LonLatBox inner = ZtmEtrs89Frame(sheet);
            const LonLatBox outer = ZtmEtrs89Frame(*parent);
            ASSERT_TRUE(inner.West >= outer.West && inner.East <= outer.East &&
                        inner.South >= outer.South && inner.North <= outer.North)
                << code;
        }
    }
    // The whole layout, 2 x 4 x 6 degrees.
    EXPECT_EQ(SheetsOf(ZtmLevel::Ztm5, {0.0L, 90.0L, 0.0L, 90.0L}).size(), 240u * 360u);
}

// The centre of random sheets of every level, points 1 mm inside each corner, and the
// corners the sheet holds give back the sheet.
// The sheets that hold a position's ZTM 5 sheet are the position's own sheets of every level:
// at random positions and on whole arc minutes, where the edges lie.
TEST(ZtmEtrs89, TheZtm5SheetGivesTheSheetsOfEveryLevel) {
    std::mt19937_64 random(25);
    std::uniform_real_distribution<double> lat(48.0, 52.0), lon(12.0, 24.0);
    std::uniform_int_distribution<int> minuteLat(48 * 60, 52 * 60 - 1),
        minuteLon(12 * 60, 24 * 60 - 1);
    for (int k = 0; k < 20000; ++k) {
        const geodesy::Etrs89Position position =
            k % 2 == 0 ? geodesy::Etrs89Position{.Latitude = lat(random), .Longitude = lon(random)}
                       : geodesy::Etrs89Position{.Latitude = minuteLat(random) / 60.0L,
                                                 .Longitude = minuteLon(random) / 60.0L};
        const std::optional<ZtmEtrs89Sheet> ztm5 = ZtmEtrs89SheetAt(ZtmLevel::Ztm5, position);
        ASSERT_TRUE(ztm5) << position.Latitude << " " << position.Longitude;
        for (const ZtmLevel level : ZtmLevels) {
            ASSERT_EQ(ZtmEtrs89SheetHolding(level, *ztm5), ZtmEtrs89SheetAt(level, position))
                << position.Latitude << " " << position.Longitude << " level "
                << static_cast<int>(level);
        }
    }
}

TEST(ZtmEtrs89, PointsOfASheetGiveItBack) {
    std::mt19937_64 random(34);
    for (const ZtmLevel level : ZtmLevels) {
        const std::vector<ZtmEtrs89Sheet> sheets = SheetsOf(level, {0.0L, 90.0L, 0.0L, 90.0L});
        std::uniform_int_distribution<std::size_t> pick(0, sheets.size() - 1);
        for (int k = 0; k < 200; ++k) {
            const ZtmEtrs89Sheet& sheet = sheets[pick(random)];
            const LonLatBox f = ZtmEtrs89Frame(sheet);
            // A millimetre in degrees of latitude, and of longitude at this latitude.
            const long double lat = 0.001L / 111000.0L;
            const long double lon = lat / elementary::Cos(f.North * 0.017453292519943295769L);
            const long double points[][2] = {
                {(f.South + f.North) / 2.0L, (f.West + f.East) / 2.0L},
                {f.South + lat, f.West + lon},
                {f.North - lat, f.West + lon},
                {f.North - lat, f.East - lon},
                {f.South + lat, f.East - lon},
            };
            for (const auto& p : points) {
                const std::optional<ZtmEtrs89Sheet> found =
                    ZtmEtrs89SheetAt(level, {.Latitude = p[0], .Longitude = p[1]});
                ASSERT_TRUE(found);
                ASSERT_EQ(ZtmEtrs89Code(*found), ZtmEtrs89Code(sheet));
            }
            // The south-west corner is the sheet's own; the north-east corner is not, but the
            // nearest number to it inside is.
            EXPECT_EQ(ZtmEtrs89SheetAt(level, {.Latitude = f.South, .Longitude = f.West}), sheet);
            EXPECT_EQ(ZtmEtrs89SheetAt(level, {.Latitude = nextafterl(f.North, 0.0L),
                                               .Longitude = nextafterl(f.East, 0.0L)}),
                      sheet);
            const std::optional<ZtmEtrs89Sheet> northEast =
                ZtmEtrs89SheetAt(level, {.Latitude = f.North, .Longitude = f.East});
            if (northEast) {
                EXPECT_EQ(*northEast, (ZtmEtrs89Sheet{level, sheet.Column + 1, sheet.Row - 1}));
            }
        }
    }
}

} // namespace
} // namespace mapsheets
