#include "conversion/export_line.h"

#include "conversion/chain.h"
#include "conversion/compute_point.h"
#include "conversion/number_format.h"
#include "conversion/windows1250.h"
#include "geodesy/angles.h"
#include "geodesy/krovak.h"
#include "tests/golden_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace trmap {
namespace {

// The output fields of the golden S-JTSK point at 50 N, 15 E as the window fills them, with a
// full stop.
TEST(ExportLine, OfTheGoldenPoint) {
    const golden::ProjectedPoint& g = golden::BesselPoints[0];
    const geodesy::PlanePoint plane =
        RunCoordinateChain({.Latitude = g.Latitude, .Longitude = g.Longitude, .Height = 0.0L},
                           InputSystem::Sjtsk)
            .Plane;
    const std::string edit4 = FormatFixed(plane.Y, 20, 3);
    const std::string edit5 = FormatFixed(plane.X, 20, 3);
    EXPECT_EQ(edit4, std::string(20 - g.Y.size(), ' ') + std::string(g.Y));
    EXPECT_EQ(edit5, std::string(20 - g.X.size(), ' ') + std::string(g.X));
    // The plane point rounded as the window shows it, back to the geographic texts.
    const trmap::DmsTexts texts = trmap::KrovakInverseTexts(plane);

    const std::string line = ExportLine(texts.Longitude, texts.Latitude, edit5, edit4);
    const std::string numbers = std::string(g.X) + "," + std::string(g.Y) + ",-" +
                                std::string(g.Y) + ",-" + std::string(g.X);
    EXPECT_EQ(line, "15\u00B000'00.00\",50\u00B000'00.00\"," + numbers);
    EXPECT_EQ(Utf8ToWindows1250(line), "15\xB0"
                                       "00'00.00\",50\xB0"
                                       "00'00.00\"," +
                                           numbers);
}

TEST(ExportLine, RemovesEverySpaceAndNegatesAsText) {
    EXPECT_EQ(ExportLine(" a b ", "c", "  1.5", " 2 "), "ab,c,1.5,2,-2,-1.5");
    // Only the space is a blank.
    EXPECT_EQ(ExportLine("\t", "", "", ""), "\t,,,,-,-");
}

// AppendExportLine writes X and Y into the line itself; it must append exactly the bytes of
// ExportLine over the "%20.3f" texts, for any angle texts and any values: those of the
// country, either sign, beyond 20 characters, beyond the exact integer path, NaN, infinities,
// random bit patterns.
TEST(AppendExportLine, EqualsExportLineOfTheFixedTexts) {
    using Limits = std::numeric_limits<long double>;
    const std::vector<std::string> angleTexts = {
        "  15\u00B0 00' 00.00\"", "  4\u00B0 08' 60.00\"", "", " ", "a b\tc ", "\t", "    "};
    std::vector<long double> values = {0.0L,
                                       -0.0L,
                                       0.0005L,
                                       -0.0005L,
                                       1058218.922L,
                                       -703110.9155L,
                                       1e17L,
                                       -1e17L,
                                       1e25L,
                                       Limits::max(),
                                       Limits::denorm_min(),
                                       Limits::infinity(),
                                       -Limits::infinity(),
                                       Limits::quiet_NaN(),
                                       -Limits::quiet_NaN()};
    std::mt19937_64 random(20240612);
    for (int i = 0; i < 20000; ++i) {
        const long double fraction = ldexpl(static_cast<long double>(random()), -64);
        values.push_back((random() & 1) != 0 ? 1.3e6L * fraction : -1.3e6L * fraction);
    }
    // Fewer of these: half have thousands of integer digits.
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t significand = random();
        const auto signAndExponent = static_cast<std::uint16_t>(random());
        long double any = 0.0L;
        std::memcpy(&any, &significand, sizeof significand);
        std::memcpy(reinterpret_cast<unsigned char*>(&any) + sizeof significand, &signAndExponent,
                    sizeof signAndExponent);
        values.push_back(any);
    }
    const std::string before = "ID 7,";
    long disagreements = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const long double x = values[i];
        const long double y = values[(i * 7 + 3) % values.size()];
        const std::string& edit6 = angleTexts[i % angleTexts.size()];
        const std::string& edit7 = angleTexts[(i / angleTexts.size()) % angleTexts.size()];
        std::string appended = before;
        AppendExportLine(appended, edit6, edit7, {.X = x, .Y = y});
        const std::string expected =
            before + ExportLine(edit6, edit7, FormatFixed(x, 20, 3), FormatFixed(y, 20, 3));
        if (appended != expected && ++disagreements <= 10) {
            ADD_FAILURE() << "appended [" << appended << "] expected [" << expected << "]";
        }
    }
    EXPECT_EQ(disagreements, 0) << "of " << values.size() << " points";
}

TEST(ExportHeader, IsTheColumnLine) {
    EXPECT_EQ(ExportHeader, "ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView");
}

} // namespace
} // namespace trmap
