/*
 * Converts sheet numbers to designations and reads the 1:10 000 form back. Numbers are written at
 * fixed width, so the reader can pick digits by position.
 */
#include "mapsheets/zm_sheet_number.h"

namespace mapsheets {

namespace {

char Digit(int value) {
    return static_cast<char>('0' + value);
}

// Expects 0 to 99; 7 is written as "07".
void AppendTwoDigits(std::string& text, int value) {
    text += Digit(value / 10);
    text += Digit(value % 10);
}

std::uint8_t DigitValue(char c) {
    return static_cast<std::uint8_t>(c - '0');
}

std::uint8_t TwoDigitValue(char tens, char ones) {
    return static_cast<std::uint8_t>(DigitValue(tens) * 10 + DigitValue(ones));
}

} // namespace

std::string ZmDesignation(const ZmSheetNumber& number, MapSeries series) {
    std::string text;
    AppendTwoDigits(text, number.N200);
    if (series >= Zm100) {
        text += '-';
        text += Digit(number.Q100);
    }
    if (series >= Zm50) {
        text += Digit(number.Q50);
    }
    // Numbers 12, 2, 1, 5 give "12-215" at 1:25 000 only if 5 were a quadrant; at 1:10 000 they
    // give "12-21-05".
    if (series == Zm25) {
        text += Digit(number.Last);
    } else if (series == Zm10) {
        text += '-';
        AppendTwoDigits(text, number.Last);
    }
    return text;
}

// Skips the dashes at positions 2 and 5 without checking them.
ZmSheetNumber ParseZm10Designation(std::string_view designation) {
    return {TwoDigitValue(designation[0], designation[1]), DigitValue(designation[3]),
            DigitValue(designation[4]), TwoDigitValue(designation[6], designation[7])};
}

} // namespace mapsheets
