/*
 * Compares two search results series by series and slot by slot, and puts the first mismatch into
 * words for a failing test. Positions are compared by their bits, and printed both in decimal and
 * in hexadecimal.
 */
#include "results_compare.h"

#include <cstring>
#include <sstream>

namespace mapsheets::testing {

namespace {

constexpr std::size_t ValueBytes = 10; // x87 extended: 64-bit significand, sign and exponent

std::string Bits(long double value) {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    std::ostringstream text;
    text << std::hex;
    for (std::size_t k = ValueBytes; k-- > 0;) {
        // Each half byte is printed by itself, which keeps leading zeros: byte 0x0a appears as
        // "0a", and every value has 20 digits.
        text << static_cast<int>(bytes[k] >> 4) << static_cast<int>(bytes[k] & 15);
    }
    return text.str();
}

std::string SlotDifference(const reclist& want, const reclist& got, int k, bool zm) {
    std::ostringstream text;
    // 21 significant digits are enough to tell any two different values with a 64-bit significand
    // apart.
    text.precision(21);
    const auto value = [&](const char* field, long double w, long double g) {
        if (text.tellp() == 0 && !SameBits(w, g)) {
            text << field << " " << w << " (" << Bits(w) << ") vs " << g << " (" << Bits(g) << ")";
        }
    };
    if (want.Names[k] != got.Names[k]) {
        text << "name \"" << want.Names[k] << "\" vs \"" << got.Names[k] << "\"";
    } else if (want.MergedInto[k] != got.MergedInto[k]) {
        text << "partner \"" << want.MergedInto[k] << "\" vs \"" << got.MergedInto[k] << "\"";
    }
    value("FromWest", want.FromWest[k], got.FromWest[k]);
    value("FromSouth", want.FromSouth[k], got.FromSouth[k]);
    if (zm) {
        value("AlongSouth", want.AlongSouth[k], got.AlongSouth[k]);
        value("AboveSouth", want.AboveSouth[k], got.AboveSouth[k]);
    }
    return text.str();
}

} // namespace

bool SameBits(long double a, long double b) {
    // Unlike ==, this tells 0.0 from -0.0 and accepts two NaNs with the same bits.
    return std::memcmp(&a, &b, ValueBytes) == 0;
}

std::string FirstDifference(const SheetResults& want, const SheetResults& got) {
    for (int s = Zm200; s <= Smo5; ++s) {
        const reclist& w = ResultOf(want, MapSeries(s));
        const reclist& g = ResultOf(got, MapSeries(s));
        const std::string series = "series " + std::to_string(s) + ": ";
        if (w.Count != g.Count) {
            return series + "Count " + std::to_string(w.Count) + " vs " + std::to_string(g.Count);
        }
        for (int k = 0; k < w.Count; ++k) {
            const std::string slot = SlotDifference(w, g, k, s != Smo5);
            if (!slot.empty()) {
                // Slots are counted from 1 in the message: k = 0 is reported as "slot 1".
                return series + "slot " + std::to_string(k + 1) + " " + slot;
            }
        }
    }
    return "";
}

} // namespace mapsheets::testing
