// sjtsk on the official route: ETRS89 input, plane input in both sign conventions, and the
// ETRS89 columns.
#include "cli/batch.h"
#include "cli/output_row.h"
#include "conversion/number_format.h"
#include "converted_line.h"
#include "geodesy/official_grids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

namespace {

using trmap::InputSystem;

const geodesy::OfficialGrids& Grids() {
    static const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(DIRU_TEST_GRID_DIR);
    return grids;
}

// With --full, so that the rows compared hold the sheets too.
sjtsk::Options OptionsFor(InputSystem system) {
    sjtsk::Options options;
    options.System = system;
    options.Full = true;
    options.Jobs = 1;
    return options;
}

sjtsk::ConvertedPoint Converted(const std::string& line, InputSystem system) {
    sjtsk::testing::ConvertedLine converted =
        sjtsk::testing::Convert(line, OptionsFor(system), &Grids());
    if (converted.Failure) {
        ADD_FAILURE() << line << ": " << converted.Failure->Message;
    }
    return converted.Point;
}

std::string FailureOf(const std::string& line, InputSystem system) {
    const auto converted = sjtsk::testing::Convert(line, OptionsFor(system), &Grids());
    return converted.Failure ? converted.Failure->Message : "converted";
}

// The --etrs89 columns of a point, or nothing off the grids.
std::optional<std::string> Etrs89Columns(const sjtsk::ConvertedPoint& point, bool bpvKnown) {
    std::string columns;
    if (!sjtsk::AppendEtrs89Columns(columns, Grids(), point, bpvKnown)) {
        return std::nullopt;
    }
    return columns;
}

// ČÚZK's published results (table v1710, Baltic heights Bpv): ETRS89 with h = 100 m to the
// official S-JTSK. Our route meets them within 1.1 mm (see tests/geodesy/official_route_test.cpp).
struct ReferencePoint {
    const char* Etrs89Line; // longitude latitude h
    long double Y, X, Bpv;
};
constexpr ReferencePoint ReferencePoints[] = {
    {"15 50 100", 703011.900L, 1058147.294L, 55.562L},
    {"14 50 100", 774041.354L, 1048448.752L, 54.368L},
    {"15 50.5 100", 695856.537L, 1002995.859L, 56.254L},
};
constexpr long double Millimetre = 0.0015L; // metres

TEST(OfficialRouteLine, Etrs89InputGivesTheOfficialPlaneAndTheBalticHeight) {
    for (const ReferencePoint& p : ReferencePoints) {
        const sjtsk::ConvertedPoint point = Converted(p.Etrs89Line, InputSystem::Etrs89);
        EXPECT_NEAR(point.Y, p.Y, Millimetre) << p.Etrs89Line;
        EXPECT_NEAR(point.X, p.X, Millimetre) << p.Etrs89Line;
        ASSERT_TRUE(point.Height.has_value());
        EXPECT_NEAR(*point.Height, p.Bpv, Millimetre) << p.Etrs89Line;
    }
}

TEST(OfficialRouteLine, PlaneInputReadsEitherSignConventionAlike) {
    const sjtsk::ConvertedPoint positive =
        Converted("703011.9 1058147.294 55.562", InputSystem::PlaneYx);
    const sjtsk::ConvertedPoint negative =
        Converted("-703011.9;-1058147.294;55.562", InputSystem::PlaneYx);
    const std::string row = sjtsk::testing::Row(positive, true);
    EXPECT_EQ(sjtsk::testing::Row(negative, true), row);
    EXPECT_TRUE(row.starts_with("15°00'04.47\",50°00'02.71\",1058147.294,703011.900,")) << row;
    EXPECT_EQ(trmap::FormatFixed(*positive.Height, 0, 3), "55.562");
    // An absent height is 0 m.
    EXPECT_EQ(*Converted("703011.9 1058147.294", InputSystem::PlaneYx).Height, 0.0L);
}

TEST(OfficialRouteLine, RefusedPoints) {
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
    const sjtsk::ConvertedPoint official = Converted("15 50 100", InputSystem::Etrs89);
    EXPECT_EQ(Etrs89Columns(official, true), ",15.000000000,50.000000000,100.000");
    // Without a Baltic height the ellipsoidal height stays empty.
    const sjtsk::ConvertedPoint window = Converted("15 50 0", InputSystem::Wgs84);
    const std::optional<std::string> columns = Etrs89Columns(window, false);
    ASSERT_TRUE(columns.has_value());
    EXPECT_TRUE(columns->ends_with(",")) << *columns;
}

TEST(OfficialRouteLine, BatchWithIdsAndEtrs89Columns) {
    sjtsk::Options options = OptionsFor(InputSystem::Etrs89);
    options.Full = false;
    options.Id = true;
    options.Etrs89 = true;
    std::istringstream in("kostel;15;50;100\nmimo;18.9;51.1\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(sjtsk::ConvertStream(in, out, err, options, &Grids()), sjtsk::ExitSomeFailed);
    EXPECT_EQ(out.str(), "ID, ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView, ETRS89_LON, ETRS89_LAT, "
                         "ETRS89_H\n"
                         "kostel,15°00'04.20\",50°00'02.71\",1058147.295,703011.900,-703011.900,"
                         "-1058147.295,15.000000000,50.000000000,100.000\n");
    EXPECT_EQ(err.str(), "line 2: Hodnoty mimo povolený rozsah\n");
}

} // namespace
