#include "window/form/pasted_point.h"

#include "conversion/parse_number.h"
#include "support/utf8_text.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace trmap::form {

namespace {

enum class Mark { None, Degrees, Minutes, Seconds };

// The pieces of the text: a number, the sign of a unit after it, a hemisphere letter. Blanks
// and separators only part them.
struct Atom {
    enum { Number, UnitMark, Letter } Kind;
    std::string Text; // Number: its digits, a full stop for the decimal separator
    Mark Unit = Mark::None;
    char Hemisphere = 0; // 'N', 'S', 'E', 'W'
};

// One coordinate: degrees, or degrees with minutes and seconds, and its letter.
struct Coordinate {
    std::array<std::string, 3> Parts; // degrees, minutes, seconds; empty where not written
    Mark Last = Mark::None;           // the unit of its last part; None: a bare number
    char Hemisphere = 0;
    bool Closed = false; // a letter after it ends it

    long double Value() const {
        long double value = 0.0L;
        long double unit = 1.0L;
        for (const std::string& part : Parts) {
            if (!part.empty()) {
                value += std::fabs(ParseNumber(part).Value) / unit;
            }
            unit *= 60.0L;
        }
        return value;
    }
    bool Bare() const { return Last == Mark::None && Hemisphere == 0; }
};

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsSeparator(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U';' || c == U',' ||
           c == U'\u00A0';
}

Mark MarkOf(char32_t c) {
    switch (c) {
    case U'°':
    case U'º':
    case U'˚':
        return Mark::Degrees;
    case U'\'':
    case U'′':
    case U'’':
    case U'‘':
        return Mark::Minutes;
    case U'"':
    case U'″':
    case U'”':
    case U'“':
        return Mark::Seconds;
    default:
        return Mark::None;
    }
}

char HemisphereOf(char32_t c) {
    switch (c) {
    case U'N':
    case U'n':
        return 'N';
    case U'S':
    case U's':
        return 'S';
    case U'E':
    case U'e':
        return 'E';
    case U'W':
    case U'w':
        return 'W';
    default:
        return 0;
    }
}

std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t pos = 0; pos < text.size();) {
        points.push_back(support::NextCodePoint(text, pos));
    }
    return points;
}

// Commas are decimal commas when the text has no full stop, every comma stands between two
// digits and something else parts the fields: "50,087;14,421", "-742820,46 -1043063,65".
// Otherwise they part the fields: "50.0870, 14.4212".
bool HasDecimalCommas(const std::vector<char32_t>& text) {
    bool comma = false;
    bool otherSeparator = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'.') {
            return false;
        }
        if (text[i] == U',') {
            comma = true;
            if (i == 0 || i + 1 == text.size() || !IsDigit(text[i - 1]) || !IsDigit(text[i + 1])) {
                return false;
            }
        } else if (IsSeparator(text[i])) {
            otherSeparator = true;
        }
    }
    return comma && otherSeparator;
}

// The atoms of the text; nothing when it holds a character that belongs to no point.
std::optional<std::vector<Atom>> AtomsOf(std::string_view utf8) {
    const std::vector<char32_t> text = CodePoints(utf8);
    const bool decimalCommas = HasDecimalCommas(text);
    std::vector<Atom> atoms;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = text[i];
        const bool sign = c == U'-' || c == U'+' || c == U'−';
        const auto startsDigits = [&](std::size_t at) {
            return at < text.size() &&
                   (IsDigit(text[at]) ||
                    (text[at] == U'.' && at + 1 < text.size() && IsDigit(text[at + 1])));
        };
        if (IsDigit(c) || c == U'.' || sign) {
            if (!startsDigits(sign ? i + 1 : i)) {
                return std::nullopt;
            }
            std::string number = c == U'-' || c == U'−' ? "-" : "";
            i += sign ? 1 : 0;
            bool point = false;
            while (i < text.size()) {
                const char32_t d = text[i];
                const bool decimal = d == U'.' || (decimalCommas && d == U',');
                if (IsDigit(d)) {
                    number += static_cast<char>(d);
                } else if (decimal && !point) {
                    point = true;
                    number += '.';
                } else {
                    break;
                }
                ++i;
            }
            atoms.push_back({Atom::Number, std::move(number)});
            continue;
        }
        if (const Mark mark = MarkOf(c); mark != Mark::None) {
            // Two minute marks written for a second mark: 13.2''.
            if (mark == Mark::Minutes && i + 1 < text.size() && MarkOf(text[i + 1]) == mark) {
                atoms.push_back({Atom::UnitMark, {}, Mark::Seconds});
                i += 2;
                continue;
            }
            atoms.push_back({Atom::UnitMark, {}, mark});
        } else if (const char letter = HemisphereOf(c)) {
            atoms.push_back({Atom::Letter, {}, Mark::None, letter});
        } else if (!IsSeparator(c)) {
            return std::nullopt;
        }
        ++i;
    }
    return atoms;
}

// The coordinates the atoms write: a bare number or one with a degree mark starts one, minutes
// and seconds follow its degrees in that order; a letter ends the coordinate before it when
// that one has none, else it belongs to the next.
std::optional<std::vector<Coordinate>> CoordinatesOf(const std::vector<Atom>& atoms) {
    std::vector<Coordinate> coordinates;
    char pending = 0;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const Atom& atom = atoms[i];
        if (atom.Kind == Atom::UnitMark) {
            return std::nullopt; // a unit with no number before it
        }
        if (atom.Kind == Atom::Letter) {
            if (!coordinates.empty() && coordinates.back().Hemisphere == 0 && pending == 0) {
                coordinates.back().Hemisphere = atom.Hemisphere;
                coordinates.back().Closed = true;
            } else if (pending == 0) {
                pending = atom.Hemisphere;
            } else {
                return std::nullopt;
            }
            continue;
        }
        const Mark unit = i + 1 < atoms.size() && atoms[i + 1].Kind == Atom::UnitMark
                              ? atoms[i + 1].Unit
                              : Mark::None;
        if (unit != Mark::None) {
            ++i;
        }
        if (unit == Mark::None || unit == Mark::Degrees) {
            Coordinate next;
            next.Parts[0] = atom.Text;
            next.Last = unit;
            next.Hemisphere = pending;
            pending = 0;
            coordinates.push_back(std::move(next));
            continue;
        }
        // Minutes after degrees, seconds after degrees or minutes, in the same coordinate.
        if (coordinates.empty() || coordinates.back().Closed ||
            coordinates.back().Last == Mark::None || coordinates.back().Last >= unit) {
            return std::nullopt;
        }
        Coordinate& current = coordinates.back();
        current.Parts[unit == Mark::Minutes ? 1 : 2] = atom.Text;
        current.Last = unit;
    }
    if (pending != 0) {
        return std::nullopt;
    }
    return coordinates;
}

bool Within(long double value, long double low, long double high) {
    return value >= low && value <= high;
}

bool IsLatitude(char hemisphere) {
    return hemisphere == 'N' || hemisphere == 'S';
}

// The texts of one coordinate's fields; south and west negate each written part.
bool SignedParts(const Coordinate& coordinate, std::array<std::string, 3>& parts) {
    const bool negate = coordinate.Hemisphere == 'S' || coordinate.Hemisphere == 'W';
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::string& part = coordinate.Parts[k];
        if (part.empty()) {
            parts[k].assign(1, '0');
            continue;
        }
        if (negate && part.front() == '-') {
            return false; // a minus sign and a letter that says it again
        }
        parts[k] = negate ? "-" + part : part;
    }
    return true;
}

std::optional<PastedPoint> PlanePoint(const Coordinate& a, const Coordinate& b) {
    using namespace pasted;
    const long double first = a.Value();
    const long double second = b.Value();
    const bool swapped = Within(first, NearestX, FarthestX) && Within(second, NearestY, FarthestY);
    PastedPoint point{PastedKind::Plane, AngleFormat::Decimal, {}};
    point.Texts.Edit11 = (swapped ? b : a).Parts[0];
    point.Texts.Edit12 = (swapped ? a : b).Parts[0];
    return point;
}

std::optional<PastedPoint> GeographicPoint(const Coordinate& a, const Coordinate& b) {
    bool latitudeFirst = true;
    if (a.Hemisphere != 0 || b.Hemisphere != 0) {
        const bool aLatitude = a.Hemisphere != 0 ? IsLatitude(a.Hemisphere) : !IsLatitude(b.Hemisphere);
        const bool bLatitude = b.Hemisphere != 0 ? IsLatitude(b.Hemisphere) : !aLatitude;
        if (aLatitude == bLatitude) {
            return std::nullopt;
        }
        latitudeFirst = aLatitude;
    } else {
        const auto latitude = [](long double v) {
            return Within(v, area::SouthLatitude, area::NorthLatitude);
        };
        const auto longitude = [](long double v) {
            return Within(v, area::WestLongitude, area::EastLongitude);
        };
        latitudeFirst = !(longitude(a.Value()) && latitude(b.Value()));
    }
    const Coordinate& lat = latitudeFirst ? a : b;
    const Coordinate& lon = latitudeFirst ? b : a;
    std::array<std::string, 3> latParts, lonParts;
    if (!SignedParts(lat, latParts) || !SignedParts(lon, lonParts)) {
        return std::nullopt;
    }
    const bool decimal = lat.Last != Mark::Minutes && lat.Last != Mark::Seconds &&
                         lon.Last != Mark::Minutes && lon.Last != Mark::Seconds;
    PastedPoint point{PastedKind::Geographic, decimal ? AngleFormat::Decimal : AngleFormat::Dms,
                      {}};
    EntryTexts& t = point.Texts;
    if (decimal) {
        t.Edit11 = lonParts[0];
        t.Edit12 = latParts[0];
    } else {
        t.Edit1 = lonParts[0];
        t.Edit2 = lonParts[1];
        t.Edit3 = lonParts[2];
        t.Edit8 = latParts[0];
        t.Edit9 = latParts[1];
        t.Edit10 = latParts[2];
    }
    return point;
}

} // namespace

std::optional<PastedPoint> ReadPastedPoint(std::string_view text) {
    const std::optional<std::vector<Atom>> atoms = AtomsOf(text);
    if (!atoms) {
        return std::nullopt;
    }
    const std::optional<std::vector<Coordinate>> coordinates = CoordinatesOf(*atoms);
    if (!coordinates || coordinates->size() != 2) {
        return std::nullopt;
    }
    const Coordinate& a = (*coordinates)[0];
    const Coordinate& b = (*coordinates)[1];
    if (a.Bare() && b.Bare() &&
        (a.Value() > pasted::LargestAngle || b.Value() > pasted::LargestAngle)) {
        return PlanePoint(a, b);
    }
    return GeographicPoint(a, b);
}

bool IsLoneNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return false;
    }
    text = text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
    if (text.front() == '-' || text.front() == '+') {
        text.remove_prefix(1);
    }
    bool digits = false;
    bool separator = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    return digits;
}

} // namespace trmap::form
