// The picture of the point on its sheet, as the form describes it for both toolkits: the
// sheet's true shape with north up, the point and its Z and J to scale, the names of the
// sheets around it at their sides, for a sheet in the middle of its series, one at the series'
// end, a merged one and one beside a merged one, and a ZTM 5 sheet.
#include "elementary/hypot.h"
#include "mapsheets/sheet_by_name.h"
#include "mapsheets/sheet_locator.h"
#include "mapsheets/zm_sheet.h"
#include "window/form/sheet_drawing.h"
#include "window/form/sheet_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trmap::form {
namespace {

using mapsheets::MapSeries;

constexpr DrawingArea Area{430, 610};

enum class Slot { NorthWest, North, NorthEast, East, SouthEast, South, SouthWest, West };

struct ExpectedNeighbour {
    const char* Name;
    Slot Where;
};

struct DrawingCase {
    const char* Sheet; // the point is the mean of its corners
    PictureSeries Series;
    const char* Drawn;
    std::size_t Vertices;
    const char* ZLabel; // nullptr: not checked literally
    const char* JLabel;
    std::vector<ExpectedNeighbour> Neighbours;
};

// The sheet's own frame: of a 1:10 000 sheet printed on another ("11-11-22"), its frame alone,
// not the merged sheet's.
mapsheets::Frame OwnFrame(std::string_view sheet) {
    if (sheet.size() == 8 && sheet[2] == '-' && sheet[5] == '-') {
        return mapsheets::ComputeZmFrame(mapsheets::ParseZm10Designation(sheet), mapsheets::Zm10);
    }
    return mapsheets::FindSheetByName(sheet)->Corners;
}

geodesy::PlanePoint CornerMean(const char* sheet) {
    const mapsheets::Frame f = OwnFrame(sheet);
    return {(f.Sw.X + f.Nw.X + f.Ne.X + f.Se.X) / 4.0L, (f.Sw.Y + f.Nw.Y + f.Ne.Y + f.Se.Y) / 4.0L};
}

double Distance(const DrawingPoint& a, const DrawingPoint& b) {
    return static_cast<double>(elementary::Hypot(a.X - b.X, a.Y - b.Y));
}

double Metres(const geodesy::PlanePoint& a, const geodesy::PlanePoint& b) {
    return static_cast<double>(elementary::Hypot(a.X - b.X, a.Y - b.Y));
}

long double Denominator(const PictureSeries& series) {
    if (const auto* zm = std::get_if<MapSeries>(&series)) {
        return mapsheets::ScaleOf(*zm);
    }
    return mapsheets::ZtmScale(std::get<mapsheets::ZtmLevel>(series));
}

// Where a neighbour's name stands around the outline's box.
std::optional<Slot> SlotOf(const DrawnText& text, const DrawingBox& sheet) {
    if (text.Turn == TextTurn::Up && text.At.X < sheet.Left) {
        return Slot::West;
    }
    if (text.Turn == TextTurn::Down && text.At.X > sheet.Right) {
        return Slot::East;
    }
    const bool north = text.At.Y < sheet.Top && text.Side == TextSide::Bottom;
    const bool south = text.At.Y > sheet.Bottom && text.Side == TextSide::Top;
    if (!north && !south) {
        return std::nullopt;
    }
    if (text.Align == TextAlign::Start && text.At.X < sheet.Left) {
        return north ? Slot::NorthWest : Slot::SouthWest;
    }
    if (text.Align == TextAlign::End && text.At.X > sheet.Right) {
        return north ? Slot::NorthEast : Slot::SouthEast;
    }
    if (text.Align == TextAlign::Centre) {
        return north ? Slot::North : Slot::South;
    }
    return std::nullopt;
}

const DrawingCase Cases[] = {
    // In the middle of its 1:50 000 sheet.
    {"12-21-13",
     mapsheets::Zm10,
     "12-21-13",
     4,
     nullptr,
     nullptr,
     {{"12-21-07", Slot::NorthWest},
      {"12-21-08", Slot::North},
      {"12-21-09", Slot::NorthEast},
      {"12-21-14", Slot::East},
      {"12-21-19", Slot::SouthEast},
      {"12-21-18", Slot::South},
      {"12-21-17", Slot::SouthWest},
      {"12-21-12", Slot::West}}},
    // SMO-5: column 3 of PRAHA, its columns counted from the east.
    {"PRAHA 3-7",
     mapsheets::Smo5,
     "PRAHA 3-7",
     4,
     "Z = 250.00 mm",
     "J = 200.00 mm",
     {{"PRAHA 4-6", Slot::NorthWest},
      {"PRAHA 3-6", Slot::North},
      {"PRAHA 2-6", Slot::NorthEast},
      {"PRAHA 2-7", Slot::East},
      {"PRAHA 2-8", Slot::SouthEast},
      {"PRAHA 3-8", Slot::South},
      {"PRAHA 4-8", Slot::SouthWest},
      {"PRAHA 4-7", Slot::West}}},
    // At the north-west end of the series.
    {"01",
     mapsheets::Zm200,
     "01",
     4,
     nullptr,
     nullptr,
     {{"02", Slot::East}, {"12", Slot::SouthEast}, {"11", Slot::South}}},
    // On 11-11-22, which is printed on 11-11-23 to its east and measured on its frame.
    {"11-11-22",
     mapsheets::Zm10,
     "11-11-23 + 11-11-22",
     6,
     "Z = -238.67 mm",
     "J = 190.00 mm",
     {{"11-11-16", Slot::NorthWest},
      {"11-11-17", Slot::North},
      {"11-11-18", Slot::North},
      {"11-11-19", Slot::NorthEast},
      {"11-11-24", Slot::East},
      {"11-13-04", Slot::SouthEast},
      {"11-13-03", Slot::South},
      {"11-13-02", Slot::South},
      {"11-13-01", Slot::SouthWest},
      {"11-11-21", Slot::West}}},
    // Beside that merged sheet: it lies south and south-east, and is named once.
    {"11-11-17",
     mapsheets::Zm10,
     "11-11-17",
     4,
     nullptr,
     nullptr,
     {{"11-11-11", Slot::NorthWest},
      {"11-11-12", Slot::North},
      {"11-11-13", Slot::NorthEast},
      {"11-11-18", Slot::East},
      {"11-11-23 + 11-11-22", Slot::South},
      {"11-11-21", Slot::SouthWest},
      {"11-11-16", Slot::West}}},
    // The ZTM 5 sheet of the same point as PRAHA 3-7, which it is under a new code.
    {"PRAHA 3-7",
     mapsheets::ZtmLevel::Ztm5,
     "0404-B-19-3",
     4,
     "Z = 250.00 mm",
     "J = 200.00 mm",
     {{"0404-B-18-2", Slot::NorthWest},
      {"0404-B-19-1", Slot::North},
      {"0404-B-19-2", Slot::NorthEast},
      {"0404-B-19-4", Slot::East},
      {"0404-B-24-2", Slot::SouthEast},
      {"0404-B-24-1", Slot::South},
      {"0404-B-23-2", Slot::SouthWest},
      {"0404-B-18-4", Slot::West}}},
};

class SheetDrawingTest : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(SheetDrawingTest, DrawsTheSheetThePointAndTheSheetsAround) {
    const DrawingCase& c = GetParam();
    const geodesy::PlanePoint point = CornerMean(c.Sheet);
    mapsheets::SheetResults results;
    mapsheets::FindMapSheets(point, results);
    const std::optional<SheetPicture> picture = PointSheetPicture(c.Series, results, point);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->Name, c.Drawn);
    const SheetDrawing drawing = DrawSheet(*picture, Area, ".");

    // The true shape: every edge of the outline at one scale.
    ASSERT_EQ(drawing.Outline.size(), c.Vertices);
    const std::size_t n = drawing.Outline.size();
    const double pixelsPerMetre = Distance(drawing.Outline[0], drawing.Outline[1]) /
                                  Metres(picture->Outline[0], picture->Outline[1]);
    for (std::size_t i = 0; i < n; ++i) {
        const double drawn = Distance(drawing.Outline[i], drawing.Outline[(i + 1) % n]);
        const double metres = Metres(picture->Outline[i], picture->Outline[(i + 1) % n]);
        EXPECT_NEAR(drawn / metres, pixelsPerMetre, pixelsPerMetre * 1e-9) << "edge " << i;
    }
    // North up, east right: the middle of the north edge straight above that of the south edge,
    // the west corners left of the east ones.
    const DrawingPoint& sw = drawing.Corners[0];
    const DrawingPoint& nw = drawing.Corners[1];
    const DrawingPoint& ne = drawing.Corners[2];
    const DrawingPoint& se = drawing.Corners[3];
    EXPECT_NEAR((nw.X + ne.X) / 2.0, (sw.X + se.X) / 2.0, 1e-6);
    EXPECT_LT((nw.Y + ne.Y) / 2.0, (sw.Y + se.Y) / 2.0);
    EXPECT_LT(sw.X, se.X);
    EXPECT_LT(nw.X, ne.X);
    // Large, and within the area.
    const DrawingBox sheet = BoxOf(drawing.Outline);
    EXPECT_GT(sheet.Right - sheet.Left, Area.Width / 2.0);
    EXPECT_GE(sheet.Left, 0.0);
    EXPECT_LE(sheet.Right, Area.Width);
    EXPECT_GE(sheet.Top, 0.0);
    EXPECT_LE(sheet.Bottom, Area.Height);

    // The point, and its Z and J to scale from the edges they are measured from: east of the
    // west edge for a positive Z, north of the south edge for a positive J.
    EXPECT_EQ(drawing.Z.To, drawing.Point);
    EXPECT_EQ(drawing.J.To, drawing.Point);
    const double mmToPixels = static_cast<double>(Denominator(c.Series)) / 1000.0 * pixelsPerMetre;
    EXPECT_NEAR(Distance(drawing.Z.From, drawing.Z.To),
                std::fabs(static_cast<double>(picture->Z)) * mmToPixels, 1e-6);
    EXPECT_NEAR(Distance(drawing.J.From, drawing.J.To),
                std::fabs(static_cast<double>(picture->J)) * mmToPixels, 1e-6);
    EXPECT_EQ(drawing.Z.To.X > drawing.Z.From.X, picture->Z > 0);
    EXPECT_EQ(drawing.J.To.Y<drawing.J.From.Y, picture->J> 0);
    if (c.ZLabel != nullptr) {
        EXPECT_EQ(drawing.Z.Label, c.ZLabel);
        EXPECT_EQ(drawing.J.Label, c.JLabel);
    }
    // The cross at the point, the labels and the sheet's name among the texts.
    int crossArms = 0;
    for (const DrawnLine& line : drawing.Lines) {
        crossArms += line.Pen == Red &&
                     std::fabs(Distance(line.From, line.To) - 2.0 * CrossArm) < 1e-9 &&
                     std::fabs(Distance(line.From, drawing.Point) - CrossArm) < 1e-9;
    }
    EXPECT_EQ(crossArms, 2);
    std::map<std::string, int> texts;
    for (const DrawnText& text : drawing.Texts) {
        ++texts[text.Text];
    }
    EXPECT_EQ(texts[c.Drawn], 1);
    EXPECT_EQ(texts[drawing.Z.Label], 1);
    EXPECT_EQ(texts[drawing.J.Label], 1);
    EXPECT_EQ(texts[SeriesCaption(c.Series)], 1);

    // The sheets around, each named once at its side or corner.
    std::map<std::string, Slot> around;
    for (const DrawnText& text : drawing.Texts) {
        if (text.Ink == Navy) {
            const std::optional<Slot> slot = SlotOf(text, sheet);
            ASSERT_TRUE(slot.has_value()) << text.Text;
            EXPECT_TRUE(around.emplace(text.Text, *slot).second) << text.Text << " twice";
        }
    }
    std::map<std::string, Slot> expected;
    for (const ExpectedNeighbour& e : c.Neighbours) {
        expected.emplace(e.Name, e.Where);
    }
    EXPECT_EQ(around, expected);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetDrawingTest, ::testing::ValuesIn(Cases));

TEST(SheetPicture, NothingWhereTheSeriesHoldsNoSheet) {
    const geodesy::PlanePoint outside{.X = 1000000.0L, .Y = 300000.0L};
    mapsheets::SheetResults results;
    mapsheets::FindMapSheets(outside, results);
    EXPECT_FALSE(PointSheetPicture(mapsheets::Zm10, results, outside));
    EXPECT_FALSE(PointSheetPicture(mapsheets::Smo5, results, outside));
    EXPECT_FALSE(PointSheetPicture(mapsheets::ZtmLevel::Ztm5, results, outside));
}

TEST(SheetPicture, WritesMillimetresWithTheRegionalSeparator) {
    const geodesy::PlanePoint point = CornerMean("PRAHA 3-7");
    mapsheets::SheetResults results;
    mapsheets::FindMapSheets(point, results);
    const SheetDrawing drawing =
        DrawSheet(*PointSheetPicture(mapsheets::Smo5, results, point), Area, ",");
    EXPECT_EQ(drawing.Z.Label, "Z = 250,00 mm");
    EXPECT_EQ(drawing.J.Label, "J = 200,00 mm");
}

// Z's figure stands above the middle of its line, or east of the point where the point lies too
// near the west edge for it: it never reaches west of the sheet's edge.
TEST(SheetDrawing, ZFigureStaysOnTheSheetNearItsWestEdge) {
    const mapsheets::Frame f = OwnFrame("PRAHA 3-7");
    for (const long double share : {0.5L, 0.03L}) {
        // `share` of the way from the west edge to the east one, halfway up (S-JTSK Y grows
        // westward).
        const geodesy::PlanePoint west = {(f.Sw.X + f.Nw.X) / 2.0L, (f.Sw.Y + f.Nw.Y) / 2.0L};
        const geodesy::PlanePoint east = {(f.Se.X + f.Ne.X) / 2.0L, (f.Se.Y + f.Ne.Y) / 2.0L};
        const geodesy::PlanePoint point = {west.X + share * (east.X - west.X),
                                           west.Y + share * (east.Y - west.Y)};
        mapsheets::SheetResults results;
        mapsheets::FindMapSheets(point, results);
        const SheetDrawing drawing =
            DrawSheet(*PointSheetPicture(mapsheets::Smo5, results, point), Area, ".");
        const auto z = std::find_if(drawing.Texts.begin(), drawing.Texts.end(),
                                    [&](const DrawnText& t) { return t.Text == drawing.Z.Label; });
        ASSERT_NE(z, drawing.Texts.end());
        SCOPED_TRACE(static_cast<double>(share));
        if (share == 0.5L) {
            EXPECT_EQ(z->Align, TextAlign::Centre);
            EXPECT_NEAR(z->At.X, (drawing.Z.From.X + drawing.Z.To.X) / 2.0, 1e-9);
        } else {
            // Its start east of the cross, so the whole figure is on the sheet.
            EXPECT_EQ(z->Align, TextAlign::Start);
            EXPECT_GT(z->At.X, drawing.Point.X);
        }
    }
}

} // namespace
} // namespace trmap::form
