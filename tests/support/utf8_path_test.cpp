#include "support/utf8_path.h"

#include <gtest/gtest.h>

#include <string>

namespace support {
namespace {

// "Přehled/žluťoučký kůň.txt" in UTF-8.
const std::string CzechName = "P\xC5\x99"
                              "ehled/\xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88.txt";

TEST(Utf8Path, CzechLettersSurviveTheWayIntoAPathAndBack) {
    const std::filesystem::path path = PathFromUtf8(CzechName);
    EXPECT_EQ(Utf8Name(path), CzechName);
    EXPECT_EQ(Utf8Name(path.filename()), CzechName.substr(CzechName.find('/') + 1));
#ifdef _WIN32
    EXPECT_EQ(path.native(), L"P\u0159ehled/\u017elu\u0165ou\u010dk\u00fd k\u016f\u0148.txt");
#else
    EXPECT_EQ(path.native(), CzechName);
#endif
}

#ifndef _WIN32
// A Linux file name is bytes; one that is not UTF-8 is still a name to open and to print.
TEST(Utf8Path, LinuxNamesThatAreNotUtf8StayAsTheyAre) {
    const std::string bytes = "grid\xFF\xC3.tif";
    EXPECT_EQ(PathFromUtf8(bytes).native(), bytes);
    EXPECT_EQ(Utf8Name(PathFromUtf8(bytes)), bytes);
}
#endif

} // namespace
} // namespace support
