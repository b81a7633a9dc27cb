#include "mapsheets/sheet_by_name.h"

#include "mapsheets/merged_sheet_pairs.h"
#include "mapsheets/smo5_block_table.h"
#include "mapsheets/smo5_sheet.h"
#include "mapsheets/zm_sheet.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace mapsheets {

namespace {

struct AccentedLetter {
    std::string_view Utf8;
    char Base; // upper case
};

// Both cases of every accented letter of Czech and Slovak, two bytes each in UTF-8.
constexpr std::array<AccentedLetter, 48> AccentedLetters = {{
    {"Á", 'A'}, {"á", 'A'}, {"Ä", 'A'}, {"ä", 'A'}, {"Č", 'C'}, {"č", 'C'}, {"Ď", 'D'}, {"ď", 'D'},
    {"É", 'E'}, {"é", 'E'}, {"Ě", 'E'}, {"ě", 'E'}, {"Í", 'I'}, {"í", 'I'}, {"Ĺ", 'L'}, {"ĺ", 'L'},
    {"Ľ", 'L'}, {"ľ", 'L'}, {"Ň", 'N'}, {"ň", 'N'}, {"Ó", 'O'}, {"ó", 'O'}, {"Ô", 'O'}, {"ô", 'O'},
    {"Ö", 'O'}, {"ö", 'O'}, {"Ŕ", 'R'}, {"ŕ", 'R'}, {"Ř", 'R'}, {"ř", 'R'}, {"Š", 'S'}, {"š", 'S'},
    {"Ť", 'T'}, {"ť", 'T'}, {"Ú", 'U'}, {"ú", 'U'}, {"Ů", 'U'}, {"ů", 'U'}, {"Ü", 'U'}, {"ü", 'U'},
    {"Ý", 'Y'}, {"ý", 'Y'}, {"Ž", 'Z'}, {"ž", 'Z'}, {"Ű", 'U'}, {"ű", 'U'}, {"Ő", 'O'}, {"ő", 'O'},
}};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The base letter of the accented letter `text` starts with, or 0.
char AccentedBase(std::string_view text) {
    for (const AccentedLetter& letter : AccentedLetters) {
        if (text.starts_with(letter.Utf8)) {
            return letter.Base;
        }
    }
    return 0;
}

constexpr long double SameCorner = 0.001L; // metres

bool Meets(const PlanePoint& p, const PlanePoint& q) {
    return fabsl(p.X - q.X) <= SameCorner && fabsl(p.Y - q.Y) <= SameCorner;
}

bool WestOf(const Frame& west, const Frame& east) {
    return Meets(west.Ne, east.Nw) && Meets(west.Se, east.Sw);
}

bool NorthOf(const Frame& north, const Frame& south) {
    return Meets(north.Sw, south.Nw) && Meets(north.Se, south.Ne);
}

void JoinSideBySide(NamedSheet& sheet, const Frame& west, const Frame& east) {
    sheet.Corners = {.Sw = west.Sw, .Nw = west.Nw, .Ne = east.Ne, .Se = east.Se};
    sheet.Outline = {west.Sw, west.Nw, east.Nw, east.Ne, east.Se, east.Sw};
}

void JoinOneAboveTheOther(NamedSheet& sheet, const Frame& north, const Frame& south) {
    sheet.Corners = {.Sw = south.Sw, .Nw = north.Nw, .Ne = north.Ne, .Se = south.Se};
    sheet.Outline = {south.Sw, north.Sw, north.Nw, north.Ne, north.Se, south.Se};
}

// The area of a merged 1:10 000 sheet: its own frame joined to its partner's.
// When the two frames share a whole edge (corners within 1 mm), Corners become the outer
// corners of the pair and Outline its six vertices, clockwise with north up from the
// south-west corner, and the result is true. Frames that share no edge (15-42-11 and its
// partner 15-42-15 lie at the two ends of one row) leave `sheet` alone and give false.
bool SetMergedOutline(NamedSheet& sheet, const Frame& own, const Frame& partner) {
    if (WestOf(own, partner)) {
        JoinSideBySide(sheet, own, partner);
    } else if (WestOf(partner, own)) {
        JoinSideBySide(sheet, partner, own);
    } else if (NorthOf(own, partner)) {
        JoinOneAboveTheOther(sheet, own, partner);
    } else if (NorthOf(partner, own)) {
        JoinOneAboveTheOther(sheet, partner, own);
    } else {
        return false;
    }
    UpdateEdgeMidpoints(sheet.Corners);
    return true;
}

int DigitAt(std::string_view text, std::size_t i) {
    return text[i] - '0';
}

// Whether `text` matches `pattern`, in which 'D' stands for any digit and every other
// character for itself.
bool HasForm(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pattern[i] == 'D' ? std::isdigit(static_cast<unsigned char>(text[i])) == 0
                              : text[i] != pattern[i]) {
            return false;
        }
    }
    return true;
}

struct ZmName {
    ZmSheetNumber Number;
    MapSeries Series;
};

bool IsQuadrant(int q) {
    return q >= 1 && q <= 4;
}

// A ZM designation with every part in range, in one of the five forms of ZmDesignation.
std::optional<ZmName> ParseZmName(std::string_view text) {
    ZmName name{};
    std::uint8_t* parts[] = {&name.Number.Q100, &name.Number.Q50, &name.Number.Last};
    int n200 = 0;
    int last = 0;
    if (HasForm(text, "DD")) {
        name.Series = Zm200;
    } else if (HasForm(text, "DD-D")) {
        name.Series = Zm100;
    } else if (HasForm(text, "DD-DD")) {
        name.Series = Zm50;
    } else if (HasForm(text, "DD-DDD")) {
        name.Series = Zm25;
    } else if (HasForm(text, "DD-DD-DD")) {
        name.Series = Zm10;
        last = DigitAt(text, 6) * 10 + DigitAt(text, 7);
    } else {
        return std::nullopt;
    }
    n200 = DigitAt(text, 0) * 10 + DigitAt(text, 1);
    if (!IsZm200Sheet(n200)) {
        return std::nullopt;
    }
    name.Number.N200 = static_cast<std::uint8_t>(n200);
    // The quadrant digits follow the dash one by one; 1:10 000 has two of them.
    const int quadrants = name.Series == Zm10 ? 2 : static_cast<int>(name.Series) - 1;
    for (int k = 0; k < quadrants; ++k) {
        const int q = DigitAt(text, 3 + static_cast<std::size_t>(k));
        if (!IsQuadrant(q)) {
            return std::nullopt;
        }
        *parts[k] = static_cast<std::uint8_t>(q);
    }
    if (name.Series == Zm10) {
        if (last < 1 || last > 25) {
            return std::nullopt;
        }
        name.Number.Last = static_cast<std::uint8_t>(last);
    }
    return name;
}

NamedSheet ZmSheet(const ZmSheetNumber& number, MapSeries series) {
    NamedSheet sheet{series, ZmDesignation(number, series), ComputeZmFrame(number, series), {}};
    const MergedPartner merged = series == Zm10 ? FindMergedPartner(sheet.Name) : MergedPartner{};
    sheet.Corners.Centre = {};
    if (merged.Found) {
        sheet.Name = std::string(merged.Partner) + " + " + sheet.Name;
        const Frame partner = ComputeZmFrame(ParseZm10Designation(merged.Partner), Zm10);
        const Frame own = sheet.Corners;
        if (SetMergedOutline(sheet, own, partner)) {
            return sheet;
        }
    }
    sheet.Outline = {sheet.Corners.Sw, sheet.Corners.Nw, sheet.Corners.Ne, sheet.Corners.Se};
    return sheet;
}

NamedSheet Smo5NamedSheet(const Smo5Sheet& smo5) {
    NamedSheet sheet{Smo5, Smo5SheetName(smo5), Smo5SheetFrame(smo5), {}};
    sheet.Corners.Centre = {};
    sheet.Outline = {sheet.Corners.Sw, sheet.Corners.Nw, sheet.Corners.Ne, sheet.Corners.Se};
    return sheet;
}

// "TOWN C-R" with the town folded as FoldedSheetName folds it.
std::optional<NamedSheet> FindSmo5Sheet(std::string_view text) {
    constexpr std::size_t suffix = 4; // " C-R"
    if (text.size() <= suffix || !HasForm(text.substr(text.size() - suffix), " D-D")) {
        return std::nullopt;
    }
    const std::string_view town = text.substr(0, text.size() - suffix);
    for (int block = 1; block <= Smo5BlockCount; ++block) {
        if (FoldedSheetName(Smo5TownName(block)) == town) {
            return Smo5NamedSheet(
                {block, DigitAt(text, text.size() - 3), DigitAt(text, text.size() - 1)});
        }
    }
    return std::nullopt;
}

// "PARTNER + SHEET": the merged sheet when SHEET is merged into PARTNER.
std::optional<NamedSheet> FindMergedByName(std::string_view text) {
    const std::size_t plus = text.find('+');
    std::string_view partner = text.substr(0, plus);
    std::string_view own = text.substr(plus + 1);
    if (partner.ends_with(' ')) {
        partner.remove_suffix(1);
    }
    if (own.starts_with(' ')) {
        own.remove_prefix(1);
    }
    const MergedPartner merged = FindMergedPartner(own);
    if (!merged.Found || merged.Partner != partner) {
        return std::nullopt;
    }
    return ZmSheet(ParseZm10Designation(own), Zm10);
}

} // namespace

std::string FoldedSheetName(std::string_view text) {
    std::string folded;
    bool pendingBlank = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            pendingBlank = !folded.empty();
            ++i;
            continue;
        }
        if (pendingBlank) {
            folded += ' ';
            pendingBlank = false;
        }
        if (const char base = AccentedBase(text.substr(i)); base != 0) {
            folded += base;
            i += 2;
        } else {
            folded += UpperAscii(text[i]);
            ++i;
        }
    }
    return folded;
}

std::string IndexSheetName(std::string_view listedName) {
    for (const MergedSheetPair& pair : MergedSheetPairs) {
        if (pair.MergedInto == listedName) {
            constexpr std::size_t joinedVertices = 6;
            NamedSheet merged = ZmSheet(ParseZm10Designation(pair.Sheet), Zm10);
            if (merged.Outline.size() == joinedVertices) {
                return std::move(merged.Name);
            }
        }
    }
    return std::string(listedName);
}

std::optional<NamedSheet> FindSheetByName(std::string_view name) {
    const std::string text = FoldedSheetName(name);
    if (text.find('+') != std::string::npos) {
        return FindMergedByName(text);
    }
    if (const std::optional<ZmName> zm = ParseZmName(text)) {
        return ZmSheet(zm->Number, zm->Series);
    }
    return FindSmo5Sheet(text);
}

void ForEachSheet(MapSeries series, const std::function<void(const NamedSheet&)>& visit) {
    if (series != Smo5) {
        for (const ZmSheetNumber& number : ZmSheetsOf(series)) {
            // A sheet a merged sheet is printed on is held by the merged sheet's outline.
            const std::string designation = ZmDesignation(number, series);
            if (series != Zm10 || IndexSheetName(designation) == designation) {
                visit(ZmSheet(number, series));
            }
        }
        return;
    }
    for (int block = 1; block <= Smo5BlockCount; ++block) {
        for (int column = 0; column <= 9; ++column) {
            for (int row = 0; row <= 9; ++row) {
                visit(Smo5NamedSheet({block, column, row}));
            }
        }
    }
}

} // namespace mapsheets
