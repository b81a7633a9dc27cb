#include "conversion/angle_text.h"

#include "conversion/fixed_text.h"
#include "geodesy/angles.h"
#include "geodesy/krovak.h"

namespace trmap {
namespace {

// A field whose first character is a blank gets a leading zero there instead ("04", "08.50").
void AppendZeroPadded(std::string& text, long double value, int width, int decimals) {
    const std::size_t start = text.size();
    AppendFixedText(text, value, width, decimals);
    if (text[start] == ' ') {
        text[start] = '0';
    }
}

// Two blanks, the degree field and "°", its two bytes in UTF-8, a blank, the minutes and "'",
// a blank, the seconds and '"'.
constexpr std::size_t DmsBytes = 2 + 2 + 2 + 1 + 2 + 1 + 1 + 5 + 1;

} // namespace

std::string DmsText(long double degrees) {
    const geodesy::Dms dms = geodesy::SplitDms(degrees);
    std::string text;
    text.reserve(DmsBytes);
    text += "  ";
    AppendFixedText(text, dms.D, 2, 0);
    text += "\u00B0 ";
    AppendZeroPadded(text, dms.M, 2, 0);
    text += "' ";
    AppendZeroPadded(text, dms.S, 5, 2);
    text += '"';
    return text;
}

DmsTexts KrovakInverseTexts(long double X, long double Y) {
    const geodesy::GeographicDegrees point = geodesy::KrovakInverseDegrees(X, Y);
    DmsTexts texts;
    texts.Latitude = DmsText(point.Latitude);
    texts.Longitude = DmsText(point.Longitude);
    return texts;
}

} // namespace trmap
