/*
 * Folds a typed sheet name into one spelling, so that names differing in case, accents or spacing
 * can be compared as equal text. FoldedSheetName goes through the bytes once: blanks are held
 * back, the table of accented letters is tried next, and whatever it lacks goes through the ASCII
 * upper-casing.
 */
#include "mapsheets/sheet_name_text.h"

#include <array>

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

// A plain range test, so the result does not depend on the locale and bytes of multi-byte letters
// stay as they are.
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

} // namespace

std::string FoldedSheetName(std::string_view text) {
    std::string folded;
    bool pendingBlank = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            // A run is only remembered here and written before the next letter, so leading and
            // trailing blanks never reach the result.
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
            // Skips both bytes of the letter; a table entry of another length would break this
            // step.
            i += 2;
        } else {
            folded += UpperAscii(text[i]);
            ++i;
        }
    }
    return folded;
}

} // namespace mapsheets
