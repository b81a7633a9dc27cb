/*
 * Checks how a list of typed fields is sorted into the numbered entry texts of a point. A
 * parameterized test covers which field counts are accepted for each angle format and input
 * system; the others look at which entry each field lands in and what becomes of the height. In
 * each accepted case the result is an optional that holds the texts, and a wrong count gives an
 * empty one.
 */
#include "cli/point_entry.h"

#include "tests/cli/case_names.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

using trmap::AngleFormat;
using trmap::InputSystem;

struct CountCase {
    AngleFormat Format;
    InputSystem System;
    std::size_t FieldCount;
    bool Accepted;
};

// GoogleTest finds this overload through the argument's type and uses it to show the parameter of
// a case.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << Name(c.System) << ' ' << Name(c.Format) << ' ' << c.FieldCount << " fields";
}

class FieldCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(FieldCountTest, AcceptsTheAnglesAndAHeightOnlyForWgs84) {
    const CountCase& c = GetParam();
    // Every field is the same valid number, so nothing but the count can decide the result.
    const std::vector<std::string> fields(c.FieldCount, "1");
    EXPECT_EQ(sjtsk::EntryTextsFromFields(fields, c.Format, c.System).has_value(), c.Accepted);
}

// The counts lie on both sides of each limit: two decimal angles or six DMS parts, and one more
// for a WGS84 height. So 3 decimal fields pass for WGS84 and fail for S-JTSK.
INSTANTIATE_TEST_SUITE_P(
    Counts, FieldCountTest,
    testing::Values(CountCase{AngleFormat::Decimal, InputSystem::Wgs84, 1, false},
                    CountCase{AngleFormat::Decimal, InputSystem::Wgs84, 2, true},
                    CountCase{AngleFormat::Decimal, InputSystem::Wgs84, 3, true},
                    CountCase{AngleFormat::Decimal, InputSystem::Wgs84, 4, false},
                    CountCase{AngleFormat::Decimal, InputSystem::Sjtsk, 2, true},
                    CountCase{AngleFormat::Decimal, InputSystem::Sjtsk, 3, false},
                    CountCase{AngleFormat::Decimal, InputSystem::S42, 2, true},
                    CountCase{AngleFormat::Decimal, InputSystem::S42, 3, false},
                    CountCase{AngleFormat::Dms, InputSystem::Wgs84, 5, false},
                    CountCase{AngleFormat::Dms, InputSystem::Wgs84, 6, true},
                    CountCase{AngleFormat::Dms, InputSystem::Wgs84, 7, true},
                    CountCase{AngleFormat::Dms, InputSystem::Wgs84, 8, false},
                    CountCase{AngleFormat::Dms, InputSystem::Sjtsk, 2, false},
                    CountCase{AngleFormat::Dms, InputSystem::Sjtsk, 6, true},
                    CountCase{AngleFormat::Dms, InputSystem::Sjtsk, 7, false},
                    CountCase{AngleFormat::Dms, InputSystem::S42, 6, true},
                    CountCase{AngleFormat::Dms, InputSystem::S42, 7, false},
                    CountCase{AngleFormat::Decimal, InputSystem::Sjtsk, 0, false}));

TEST(EntryTextsTest, DecimalFieldsGoToTheDecimalEntriesAndAMissingHeightIsZero) {
    const auto texts =
        sjtsk::EntryTextsFromFields({"15.5", "50.25"}, AngleFormat::Decimal, InputSystem::Wgs84);
    // Stops the test here on an empty result, before the lines below dereference it.
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->Edit11, "15.5");
    EXPECT_EQ(texts->Edit12, "50.25");
    EXPECT_EQ(texts->Edit13, "0");
    // The joined text is empty only if each of the three entries is, so one comparison checks them
    // all.
    EXPECT_EQ(texts->Edit1 + texts->Edit2 + texts->Edit3, "");
}

TEST(EntryTextsTest, DmsFieldsGoToTheDmsEntriesAndTheHeightIsKeptAsTyped) {
    const auto texts = sjtsk::EntryTextsFromFields({"14", "25", "12.5", "50", "5", "0.75", ""},
                                                   AngleFormat::Dms, InputSystem::Wgs84);
    ASSERT_TRUE(texts);
    // The first three fields go to Edit1 to Edit3 and the next three to Edit8 to Edit10, in the
    // order typed; the seventh is the height.
    EXPECT_EQ(texts->Edit1, "14");
    EXPECT_EQ(texts->Edit2, "25");
    EXPECT_EQ(texts->Edit3, "12.5");
    EXPECT_EQ(texts->Edit8, "50");
    EXPECT_EQ(texts->Edit9, "5");
    EXPECT_EQ(texts->Edit10, "0.75");
    EXPECT_EQ(texts->Edit13, ""); // an empty height field is not a missing one
    EXPECT_EQ(texts->Edit11 + texts->Edit12, "");
}

TEST(EntryTextsTest, NoHeightForBesselInput) {
    const auto texts =
        sjtsk::EntryTextsFromFields({"15", "50"}, AngleFormat::Decimal, InputSystem::Sjtsk);
    ASSERT_TRUE(texts);
    // Stays empty here, whereas a WGS84 point without a height gets "0".
    EXPECT_EQ(texts->Edit13, "");
}

} // namespace
