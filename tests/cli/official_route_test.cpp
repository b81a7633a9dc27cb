// sjtsk on the official route: ETRS89 input, plane input in both sign conventions, and the
// ETRS89 columns.
#include "batch/batch.h"
#include "batch/output_row.h"
#include "cli/options.h"
#include "conversion/number_format.h"
#include "converted_line.h"
#include "geodesy/official/official_grids.h"
#include "geodesy/official/official_way_back.h"
#include "tests/golden_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

namespace {

using trmap::InputSystem;

// The grids are loaded on the first call and kept in a function-local static until the process
// ends. The tests here share that one copy, so the pointer made with &Grids() stays valid through
// each conversion.
const geodesy::OfficialGrids& Grids() {
    static const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(DIRU_TEST_GRID_DIR);
    return grids;
}

// With --full, so that the rows compared hold the sheets too.
cli::Options OptionsFor(InputSystem system) {
    cli::Options options;
    options.System = system;
    options.Full = true;
    options.Jobs = 1;
    return options;
}

// A refused line is recorded with ADD_FAILURE, which does not stop the test: the point is returned
// all the same, and the caller's checks go on with whatever it then holds.
batch::ConvertedPoint Converted(const std::string& line, InputSystem system) {
    batch::testing::ConvertedLine converted =
        batch::testing::Convert(line, OptionsFor(system), &Grids());
    if (converted.Failure) {
        ADD_FAILURE() << line << ": " << converted.Failure->Message;
    }
    return converted.Point;
}

// An accepted line comes back as "converted", so a case that should have been refused fails as a
// plain text mismatch that shows what happened.
std::string FailureOf(const std::string& line, InputSystem system) {
    const auto converted = batch::testing::Convert(line, OptionsFor(system), &Grids());
    return converted.Failure ? converted.Failure->Message : "converted";
}

// The --etrs89 columns of a point, or nothing off the grids.
std::optional<std::string> Etrs89Columns(const batch::ConvertedPoint& point, bool bpvKnown) {
    const std::optional<geodesy::WayBack> back = geodesy::OfficialWayBack(
        Grids(), batch::WayBackStart(point, bpvKnown), geodesy::OffTheGrids::NoPosition);
    // An empty result is passed on instead of an empty string, so that a caller can tell a point
    // without a position from one whose columns are blank.
    if (!back) {
        return std::nullopt;
    }
    std::string columns;
    // The columns are appended to what the row already holds, each with its own leading comma.
    // Starting from an empty string therefore gives text such as
    // ",15.000000000,50.000000000,100.000".
    batch::AppendEtrs89Columns(columns, back->Point, bpvKnown);
    return columns;
}

// ČÚZK's golden points, typed as a line of ETRS89 longitude, latitude and h.
TEST(OfficialRouteLine, Etrs89InputGivesTheOfficialPlaneAndTheBalticHeight) {
    for (const golden::OfficialPoint& p : golden::OfficialPoints) {
        // The line is rounded before it is read: nine decimals of a degree are about 0.1 mm on the
        // ground, three decimals of the height 1 mm. That rounding is part of what the plane
        // tolerance below has to absorb.
        const std::string line = trmap::FormatFixed(p.Longitude, 0, 9) + " " +
                                 trmap::FormatFixed(p.Latitude, 0, 9) + " " +
                                 trmap::FormatFixed(p.Height, 0, 3);
        SCOPED_TRACE(line);
        const batch::ConvertedPoint point = Converted(line, InputSystem::Etrs89);
        EXPECT_NEAR(point.Plane.Y, p.Y, golden::OfficialPlaneTolerance);
        EXPECT_NEAR(point.Plane.X, p.X, golden::OfficialPlaneTolerance);
        ASSERT_TRUE(point.Height.has_value());
        // The height is compared as text with three decimals, so it has to agree to the printed
        // millimetre, while the plane coordinates are allowed a tolerance.
        EXPECT_EQ(trmap::FormatFixed(*point.Height, 0, 3), p.Bpv);
    }
}

TEST(OfficialRouteLine, PlaneInputReadsEitherSignConventionAlike) {
    const batch::ConvertedPoint positive =
        Converted("703011.9 1058147.294 55.562", InputSystem::PlaneYx);
    const batch::ConvertedPoint negative =
        Converted("-703011.9;-1058147.294;55.562", InputSystem::PlaneYx);
    const std::string row = batch::testing::Row(positive, true);
    EXPECT_EQ(batch::testing::Row(negative, true), row);
    // The input gives Y first, the row gives X first: 703011.9 is typed before 1058147.294 and
    // printed after it.
    EXPECT_TRUE(row.starts_with("15°00'04.47\",50°00'02.71\",1058147.294,703011.900,")) << row;
    EXPECT_EQ(trmap::FormatFixed(*positive.Height, 0, 3), "55.562");
    // An absent height is 0 m.
    EXPECT_EQ(*Converted("703011.9 1058147.294", InputSystem::PlaneYx).Height, 0.0L);
}

TEST(OfficialRouteLine, RefusedPoints) {
    // The first message covers values that cannot be a coordinate pair: mixed signs, a zero or a
    // missing field. The second covers pairs that can be read but lie out of range, including
    // 1e4000, which is beyond the range of a double.
    const struct {
        const char* Line;
        InputSystem System;
        const char* Message;
    } cases[] = {
        {"703011.9 -1058147.294", InputSystem::PlaneYx, "Chybné nebo chybějící hodnoty"},
        {"0 1058147.294", InputSystem::PlaneYx, "Chybné nebo chybějící hodnoty"},
        {"703011.9", InputSystem::PlaneYx, "Chybné nebo chybějící hodnoty"},
        {"1 1", InputSystem::PlaneYx, "Hodnoty mimo povolený rozsah"},
        {"703011.9 1058147.294 200000", InputSystem::PlaneYx, "Hodnoty mimo povolený rozsah"},
        {"1e4000 1e4000", InputSystem::PlaneYx, "Hodnoty mimo povolený rozsah"},
        // Inside the accepted area but off the correction grid.
        {"18.9 51.1 0", InputSystem::Etrs89, "Hodnoty mimo povolený rozsah"},
        {"11.9 50 0", InputSystem::Etrs89, "Hodnoty mimo povolený rozsah"},
        {"15 50 -20000", InputSystem::Etrs89, "Hodnoty mimo povolený rozsah"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FailureOf(c.Line, c.System), c.Message) << c.Line;
    }
}

TEST(OfficialRouteLine, Etrs89ColumnsComeBackFromTheRowsPlaneCoordinates) {
    const batch::ConvertedPoint official = Converted("15 50 100", InputSystem::Etrs89);
    // A round trip: the line goes to the plane and a Baltic height, and the way back has to print
    // the typed position and the height of 100 m again, to the last decimal shown.
    EXPECT_EQ(Etrs89Columns(official, true), ",15.000000000,50.000000000,100.000");
    // Without a Baltic height the ellipsoidal height stays empty.
    const batch::ConvertedPoint window = Converted("15 50 0", InputSystem::Wgs84);
    const std::optional<std::string> columns = Etrs89Columns(window, false);
    ASSERT_TRUE(columns.has_value());
    EXPECT_TRUE(columns->ends_with(",")) << *columns;
}

TEST(OfficialRouteLine, BatchWithIdsAndEtrs89Columns) {
    cli::Options options = OptionsFor(InputSystem::Etrs89);
    // OptionsFor turns Full on; it is turned off here so that the header and the row stay without
    // the sheet columns.
    options.Full = false;
    options.Id = true;
    options.Etrs89 = true;
    std::istringstream in("kostel;15;50;100\nmimo;18.9;51.1\n");
    std::ostringstream out;
    std::ostringstream err;
    // One refused line does not stop the batch: "kostel" still gets its row, "mimo" leaves none in
    // the output and is reported on the error stream by its line number, and the exit code tells
    // of the partial failure. The ArcView pair is the plane pair swapped and negated: Y 703011.900
    // becomes X_ArcView -703011.900.
    EXPECT_EQ(batch::ConvertStream(in, out, err, options, &Grids()), batch::ExitSomeFailed);
    EXPECT_EQ(out.str(), "ID, ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView, ETRS89_LON, ETRS89_LAT, "
                         "ETRS89_H\n"
                         "kostel,15°00'04.20\",50°00'02.71\",1058147.295,703011.900,-703011.900,"
                         "-1058147.295,15.000000000,50.000000000,100.000\n");
    EXPECT_EQ(err.str(), "line 2: Hodnoty mimo povolený rozsah\n");
}

} // namespace
