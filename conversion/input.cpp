#include "conversion/input.h"

#include "conversion/parse_number.h"
#include "geodesy/classic/krovak.h"
#include "geodesy/classic/units.h"
#include "geodesy/krovak.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>

namespace trmap {

namespace {

// Six DMS fields and the height at most.
constexpr std::size_t MaxFieldsRead = 7;

// The texts read for a format and system, in the order they are parsed.
struct FieldList {
    std::array<std::string_view, MaxFieldsRead> Texts{};
    std::size_t Count = 0;
    void Add(std::string_view text) { Texts[Count++] = text; }
};

FieldList FieldsRead(AngleFormat format, InputSystem system, const EntryTexts& texts) {
    FieldList fields;
    if (format == AngleFormat::Dms) {
        for (const std::string* text : {&texts.Edit1, &texts.Edit2, &texts.Edit3, &texts.Edit8,
                                        &texts.Edit9, &texts.Edit10}) {
            fields.Add(*text);
        }
    } else {
        fields.Add(texts.Edit11);
        fields.Add(texts.Edit12);
    }
    if (TakesHeight(system)) {
        fields.Add(texts.Edit13);
    }
    return fields;
}

// Degrees, minutes and seconds, each an ordinary real number with its own sign, in decimal
// degrees: the minutes term first, then the degrees added, then the seconds term. The typed
// angles of every input system are joined by the classic route's rounded 1/60 and 1/3600, as
// the window has always read them.
long double JoinDms(long double degrees, long double minutes, long double seconds) {
    return minutes * geodesy::classic::OneOver60 + degrees +
           seconds * geodesy::classic::OneOver3600;
}

// The four tests in a fixed order; bounds inclusive.
bool InArea(long double longitude, long double latitude) {
    if (longitude < area::WestLongitude) {
        return false;
    }
    if (longitude > area::EastLongitude) {
        return false;
    }
    if (latitude < area::SouthLatitude) {
        return false;
    }
    if (latitude > area::NorthLatitude) {
        return false;
    }
    return true;
}

bool InHeightRange(long double height) {
    return height >= area::LowestHeight && height <= area::HighestHeight;
}

// Y, X (metres) and the Bpv height, then the point back on the Bessel ellipsoid.
InputResult ReadPlaneInput(const EntryTexts& texts) {
    const ParsedNumber y = ParseNumber(texts.Edit11);
    const ParsedNumber x = ParseNumber(texts.Edit12);
    const ParsedNumber height = ParseNumber(texts.Edit13);
    if (y.ErrorPosition != 0 || x.ErrorPosition != 0 || height.ErrorPosition != 0) {
        return ComputeMessage::InvalidValues;
    }
    const bool positive = y.Value > 0.0L && x.Value > 0.0L;
    const bool negative = y.Value < 0.0L && x.Value < 0.0L;
    if (!positive && !negative) {
        return ComputeMessage::InvalidValues;
    }
    CheckedInput point{};
    point.Plane = {.X = positive ? x.Value : -x.Value, .Y = positive ? y.Value : -y.Value};
    point.Height = height.Value;
    if (!std::isfinite(point.Plane.X) || !std::isfinite(point.Plane.Y) ||
        !InHeightRange(point.Height)) {
        return ComputeMessage::OutOfRange;
    }
    const geodesy::classic::GeographicDegrees back =
        geodesy::classic::KrovakInverseDegrees(point.Plane);
    point.Longitude = back.Longitude;
    point.Latitude = back.Latitude;
    // A NaN passes every area test.
    if (!std::isfinite(point.Longitude) || !std::isfinite(point.Latitude) ||
        !InArea(point.Longitude, point.Latitude)) {
        return ComputeMessage::OutOfRange;
    }
    return point;
}

} // namespace

InputResult ReadInput(AngleFormat format, InputSystem system, const EntryTexts& texts) {
    if (system == InputSystem::PlaneYx) {
        return ReadPlaneInput(texts);
    }
    // Every field in the list is parsed, even after an earlier one has failed.
    const FieldList fields = FieldsRead(format, system, texts);
    std::array<long double, MaxFieldsRead> parsedValues{};
    bool allNumbers = true;
    for (std::size_t i = 0; i < fields.Count; ++i) {
        const ParsedNumber parsed = ParseNumber(fields.Texts[i]);
        parsedValues[i] = parsed.Value;
        allNumbers = allNumbers && parsed.ErrorPosition == 0;
    }
    if (!allNumbers) {
        return ComputeMessage::InvalidValues;
    }
    const std::span<const long double> values(parsedValues.data(), fields.Count);

    CheckedInput point{};
    if (format == AngleFormat::Dms) {
        point.Longitude = JoinDms(values[0], values[1], values[2]);
        point.Latitude = JoinDms(values[3], values[4], values[5]);
    } else {
        point.Longitude = values[0];
        point.Latitude = values[1];
    }
    if (TakesHeight(system)) {
        point.Height = values.back();
    }

    // A text beyond the range of long double reads as infinite; such a value is out of range
    // too, whichever field holds it (infinite minutes and seconds of opposite signs would
    // otherwise sum to a NaN that passes every area test). Sums of finite values that overflow
    // are infinite, never NaN, and fail the area test.
    for (const long double value : values) {
        if (!std::isfinite(value)) {
            return ComputeMessage::OutOfRange;
        }
    }
    if (!InArea(point.Longitude, point.Latitude)) {
        return ComputeMessage::OutOfRange;
    }
    if (TakesHeight(system) && !InHeightRange(point.Height)) {
        return ComputeMessage::OutOfRange;
    }
    return point;
}

} // namespace trmap
