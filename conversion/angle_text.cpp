#include "conversion/angle_text.h"

#include "conversion/fixed_text.h"
#include "geodesy/angles.h"
#include "geodesy/krovak.h"

namespace trmap {
namespace {

// A field whose first character is a blank gets a leading zero there instead ("04", "08.50").
std::string ZeroPadded(std::string field) {
    if (!field.empty() && field.front() == ' ') {
        field.front() = '0';
    }
    return field;
}

} // namespace

std::string DmsText(long double degrees) {
    const geodesy::Dms dms = geodesy::SplitDms(degrees);
    const std::string degreeField = FixedText(dms.D, 2, 0);
    const std::string minuteField = ZeroPadded(FixedText(dms.M, 2, 0));
    const std::string secondField = ZeroPadded(FixedText(dms.S, 5, 2));
    // "\u00B0" is the degree sign, two bytes in UTF-8.
    return "  " + degreeField + "\u00B0 " + minuteField + "'" + " " + secondField + "\"";
}

DmsTexts KrovakInverseTexts(long double X, long double Y) {
    const geodesy::GeographicDegrees point = geodesy::KrovakInverseDegrees(X, Y);
    DmsTexts texts;
    texts.Latitude = DmsText(point.Latitude);
    texts.Longitude = DmsText(point.Longitude);
    return texts;
}

} // namespace trmap
