/*
 * Checks how ReadInput turns the nine entry texts of a point into either a checked point or the
 * number of a message. Small helpers build the texts for decimal or degree-minute-second entry and
 * put unreadable text into fields that the chosen format must leave alone; two more take the
 * result apart. One table covers refusal and acceptance, with rows on and just beyond each bound.
 * The tests after it compare accepted values exactly, as long doubles, because a difference in the
 * last bit can decide whether a point on a bound is accepted.
 */
#include "conversion/input.h"

#include <gtest/gtest.h>

#include <string>

namespace trmap {
namespace {

// Entry texts of a point typed in decimal degrees; the other fields hold junk that must not
// be read.
EntryTexts Decimal(std::string longitude, std::string latitude, std::string height = "junk") {
    // The first six texts are the degree, minute and second fields. If decimal entry read one of
    // them, the "x" would turn an expected acceptance into message 1. The default height works the
    // same way, so a WGS84 case has to pass a height of its own.
    EntryTexts texts{"x", "x", "x", "x", "x", "x", "", "", ""};
    texts.Edit11 = std::move(longitude);
    texts.Edit12 = std::move(latitude);
    texts.Edit13 = std::move(height);
    return texts;
}

// Longitude comes first, then latitude, each as degrees, minutes and seconds. The two decimal
// fields hold "x", and the height goes last.
EntryTexts Dms(std::string d, std::string m, std::string s, std::string latD, std::string latM,
               std::string latS, std::string height = "junk") {
    return {std::move(d),    std::move(m), std::move(s), std::move(latD),  std::move(latM),
            std::move(latS), "x",          "x",          std::move(height)};
}

// The message's number, as the window numbers them, or 0 when the point is accepted.
int Message(const InputResult& result) {
    // The 0 for acceptance can't be mistaken for a message as long as no message has that number;
    // the table expects 1 and 2.
    return std::holds_alternative<ComputeMessage>(result)
               ? static_cast<int>(std::get<ComputeMessage>(result))
               : 0;
}

// For cases that must be accepted. A refused point is reported here and a default one returned, so
// the caller's own comparisons still run instead of std::get throwing. ASSERT_TRUE can't be used,
// as it needs a function that returns void.
CheckedInput Point(const InputResult& result) {
    EXPECT_TRUE(std::holds_alternative<CheckedInput>(result));
    return std::holds_alternative<CheckedInput>(result) ? std::get<CheckedInput>(result)
                                                        : CheckedInput{};
}

// One call of ReadInput and its expected outcome. Message 1 stands for a field that is empty or
// not wholly a number, 2 for a number that overflows or lies outside the accepted range.
struct MessageCase {
    const char* Why;
    AngleFormat Format;
    InputSystem System;
    EntryTexts Texts;
    int Message; // 0: accepted
};

const MessageCase MessageCases[] = {
    {"empty field", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("", "50"), 1},
    {"blanks only", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("15", "   "), 1},
    {"minus only", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("-", "50"), 1},
    {"decimal comma", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("15", "49,5"), 1},
    {"blank in front", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("15", " 49.5"), 0},
    {"blank behind", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("15", "49.5 "), 1},
    {"empty height for WGS84", AngleFormat::Decimal, InputSystem::Wgs84, Decimal("15", "50", ""),
     1},
    {"height not read for S-JTSK", AngleFormat::Decimal, InputSystem::Sjtsk,
     Decimal("15", "50", "junk"), 0},
    {"height not read for S-42", AngleFormat::Decimal, InputSystem::S42,
     Decimal("15", "50", "junk"), 0},
    {"hidden decimal fields not read", AngleFormat::Dms, InputSystem::Sjtsk,
     EntryTexts{"15", "0", "0", "50", "0", "0", "junk", "junk", ""}, 0},
    {"parse error wins over the area", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("99", "x"),
     1},
    {"longitude 12", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("12", "50"), 0},
    {"longitude 19", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("19", "50"), 0},
    {"latitude 48.5", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("15", "48.5"), 0},
    {"latitude 51.2", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("15", "51.2"), 0},
    // Below the double nearest to 51.2, above the extended one.
    {"north of 51.2 by 1e-16", AngleFormat::Decimal, InputSystem::Sjtsk,
     Decimal("15", "51.2000000000000001"), 2},
    {"latitude 51.3", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("15", "51.3"), 2},
    {"west of 12", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("11.9999999", "50"), 2},
    {"east of 19", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("19.0000001", "50"), 2},
    {"south of 48.5", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("15", "48.4999999"), 2},
    {"51 12 0", AngleFormat::Dms, InputSystem::Sjtsk, Dms("15", "0", "0", "51", "12", "0"), 0},
    {"18 59 60", AngleFormat::Dms, InputSystem::Sjtsk, Dms("18", "59", "60", "50", "0", "0"), 0},
    {"19 0 0.001", AngleFormat::Dms, InputSystem::Sjtsk, Dms("19", "0", "0.001", "50", "0", "0"),
     2},
    {"bad seconds", AngleFormat::Dms, InputSystem::Sjtsk, Dms("15", "0", "0", "50", "0", "a"), 1},
    {"overflowing longitude", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("1e5000", "50"), 2},
    {"overflowing latitude", AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("15", "-1e5000"), 2},
    {"overflowing height", AngleFormat::Decimal, InputSystem::Wgs84, Decimal("15", "50", "1e5000"),
     2},
    {"overflowing height, DMS", AngleFormat::Dms, InputSystem::Wgs84,
     Dms("15", "0", "0", "50", "0", "0", "-1e5000"), 2},
    // Infinities of both signs would cancel to NaN, which passes every comparison.
    {"overflows that would cancel", AngleFormat::Dms, InputSystem::Sjtsk,
     Dms("15", "1e5000", "-1e5000", "50", "0", "0"), 2},
    {"underflow is just zero", AngleFormat::Dms, InputSystem::Sjtsk,
     Dms("15", "1e-5000", "0", "50", "0", "0"), 0},
    {"huge but finite height", AngleFormat::Decimal, InputSystem::Wgs84,
     Decimal("15", "50", "1e4000"), 2},
    {"lowest height", AngleFormat::Decimal, InputSystem::Wgs84, Decimal("15", "50", "-11000"), 0},
    {"highest height", AngleFormat::Decimal, InputSystem::Wgs84, Decimal("15", "50", "1e5"), 0},
    {"below the lowest height", AngleFormat::Decimal, InputSystem::Wgs84,
     Decimal("15", "50", "-11000.001"), 2},
    {"above the highest height", AngleFormat::Dms, InputSystem::Wgs84,
     Dms("15", "0", "0", "50", "0", "0", "100000.001"), 2},
    {"height of a point 6000 km down", AngleFormat::Decimal, InputSystem::Wgs84,
     Decimal("15", "50", "-6000000"), 2},
    {"a height typed for Bessel input is not read", AngleFormat::Decimal, InputSystem::Sjtsk,
     Decimal("15", "50", "1e9"), 0},
};

// EXPECT_EQ lets the remaining rows run after a failure, and the row's Why tells which one failed.
TEST(ReadInput, MessagesAndAcceptance) {
    for (const MessageCase& c : MessageCases) {
        EXPECT_EQ(Message(ReadInput(c.Format, c.System, c.Texts)), c.Message) << c.Why;
    }
}

TEST(ReadInput, DecimalValuesAndHeight) {
    const CheckedInput p = Point(
        ReadInput(AngleFormat::Decimal, InputSystem::Wgs84, Decimal("14.42", "50.08", "300")));
    // 14.42 and 50.08 have no exact binary form. Equality with the long double literals therefore
    // fails if a text is read as a double and widened afterwards.
    EXPECT_EQ(p.Longitude, 14.42L);
    EXPECT_EQ(p.Latitude, 50.08L);
    EXPECT_EQ(p.Height, 300.0L);
}

TEST(ReadInput, BoundsAreTheExtendedValues) {
    const CheckedInput decimal =
        Point(ReadInput(AngleFormat::Decimal, InputSystem::Sjtsk, Decimal("19", "51.2")));
    EXPECT_EQ(decimal.Latitude, 51.2L);
    const CheckedInput dms = Point(
        ReadInput(AngleFormat::Dms, InputSystem::Sjtsk, Dms("18", "59", "60", "51", "12", "0")));
    // 59 minutes and 60 seconds must add up to exactly 1 degree, and 12 minutes to the same 0.2
    // that the literal 51.2L rounds in. A sum one bit above either bound would be refused with
    // message 2, although the typed point lies on the bound.
    EXPECT_EQ(dms.Longitude, 19.0L);
    EXPECT_EQ(dms.Latitude, 51.2L);
}

TEST(ReadInput, JoinsDmsFieldsInOrderEachWithItsOwnSign) {
    // Minutes and seconds are not limited to 0..59.
    const CheckedInput p = Point(
        ReadInput(AngleFormat::Dms, InputSystem::Sjtsk, Dms("14", "75", "0", "49", "30", "36")));
    // 75 minutes are 1.25 degrees, so 14 + 1.25 = 15.25, which binary holds exactly. The latitude,
    // 49.51, only has to lie inside the area for the point to be accepted.
    EXPECT_EQ(p.Longitude, 15.25L);

    // Minutes term, plus degrees, plus seconds term: for 12 28' 21" the other groupings differ
    // in the last bit.
    const CheckedInput q = Point(
        ReadInput(AngleFormat::Dms, InputSystem::Sjtsk, Dms("12", "28", "21", "50", "0", "0")));
    // The factors are 1/60 and 1/3600 rounded to 20 digits. Multiplying by them need not give the
    // same last bit as dividing by 60 or 3600, so the expected value is built from the products.
    constexpr long double minutes = 28.0L * 0.016666666666666666667L;
    constexpr long double seconds = 21.0L * 0.00027777777777777777778L;
    EXPECT_EQ(q.Longitude, (minutes + 12.0L) + seconds);
    // These two guard the sample itself: if another grouping gave the same value for 12 28 21, the
    // equality above would no longer show the order of the additions.
    EXPECT_NE(q.Longitude, 12.0L + (minutes + seconds));
    EXPECT_NE(q.Longitude, (12.0L + seconds) + minutes);

    // A sign belongs to its own field: 20 degrees and -60 minutes are 20 - 1, not -(20 + 1).
    const CheckedInput signs = Point(
        ReadInput(AngleFormat::Dms, InputSystem::Sjtsk, Dms("20", "-60", "0", "50", "0", "0")));
    // The sum lands on the eastern bound, which is still accepted. With the minus taken for the
    // whole angle it would be -21, outside the area, and Point would report a refusal.
    EXPECT_EQ(signs.Longitude, 19.0L);
}

} // namespace
} // namespace trmap
