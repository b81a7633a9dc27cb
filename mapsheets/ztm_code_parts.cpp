/*
 * Turns a cell of a level's grid into the labels of a sheet code and back, for the chain of cuts
 * the caller passes. Column and row are treated as mixed-radix numbers with one digit per cut:
 * AppendPartLabels peels the digits off from the last cut, ReadPartLabels builds them up from the
 * first, and VisitParts counts through them. ReadNumber, ReadWord and ReadLabel move the start of
 * the caller's view only when they succeed, so calls can follow one another along a code.
 */
#include "mapsheets/ztm_code_parts.h"

namespace mapsheets {

namespace {

// More cuts than any level has (ZTM 5 in ETRS89 has five).
constexpr std::size_t MostCuts = 8;

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The label of part `index` (0 for the north-west part).
void AppendLabel(std::string& code, PartLabel label, std::int32_t index) {
    switch (label) {
    case PartLabel::TwoDigits:
        AppendNumber(code, index + 1, 2);
        break;
    case PartLabel::Digit:
        AppendNumber(code, index + 1, 1);
        break;
    case PartLabel::UpperLetter:
        code += static_cast<char>('A' + index);
        break;
    case PartLabel::LowerLetter:
        code += static_cast<char>('a' + index);
        break;
    }
}

// The part index of the label at the start of `text`, which is dropped; nothing when there is
// no such label or it names no part of the cut.
std::optional<std::int32_t> ReadLabel(std::string_view& text, const Subdivision& cut) {
    const std::int32_t parts = cut.Columns * cut.Rows;
    std::optional<std::int32_t> index;
    std::string_view rest = text;
    if (cut.Label == PartLabel::TwoDigits || cut.Label == PartLabel::Digit) {
        const std::optional<std::int32_t> number =
            ReadNumber(rest, cut.Label == PartLabel::TwoDigits ? 2 : 1);
        if (number) {
            // Labels count from 1, so 00 becomes -1 and is refused below.
            index = *number - 1;
        }
    } else if (!rest.empty()) {
        const char letter = UpperAscii(rest.front());
        if (letter >= 'A' && letter <= 'Z') {
            index = letter - 'A';
            rest.remove_prefix(1);
        }
    }
    // In a 2 x 2 cut the letter E gives 4, and in a 5 x 5 cut the number 26 gives 25: both are one
    // past the last part.
    if (!index || *index < 0 || *index >= parts) {
        return std::nullopt;
    }
    text = rest;
    return index;
}

// Goes depth first, so the parts under one sheet all come before its next neighbour, which is what
// makes the order that of the codes.
void VisitParts(SubdivisionChain chain, GridCell cell, const std::function<void(GridCell)>& visit) {
    if (chain.empty()) {
        visit(cell);
        return;
    }
    const Subdivision& cut = chain.front();
    for (std::int32_t row = 0; row < cut.Rows; ++row) {
        for (std::int32_t column = 0; column < cut.Columns; ++column) {
            VisitParts(chain.subspan(1),
                       {cell.Column * cut.Columns + column, cell.Row * cut.Rows + row}, visit);
        }
    }
}

} // namespace

GridCell CellsPerRoot(SubdivisionChain chain) {
    GridCell cells{1, 1};
    for (const Subdivision& cut : chain) {
        cells.Column *= cut.Columns;
        cells.Row *= cut.Rows;
    }
    return cells;
}

GridCell RootCell(SubdivisionChain chain, GridCell cell) {
    const GridCell per = CellsPerRoot(chain);
    return {cell.Column / per.Column, cell.Row / per.Row};
}

void AppendPartLabels(std::string& code, SubdivisionChain chain, GridCell cell) {
    // The last cut gives the lowest mixed-radix digit of the cell's column and row.
    std::array<std::int32_t, MostCuts> index{};
    for (std::size_t k = chain.size(); k-- > 0;) {
        const Subdivision& cut = chain[k];
        // With the ETRS89 cuts 3 x 4, 3 x 3 and 2 x 2, cell (6, 5) gives 2, then (3, 2) gives 6
        // and (1, 0) gives 1, which the loop below writes as -02-7-C.
        index[k] = (cell.Row % cut.Rows) * cut.Columns + cell.Column % cut.Columns;
        cell = {cell.Column / cut.Columns, cell.Row / cut.Rows};
    }
    for (std::size_t k = 0; k < chain.size(); ++k) {
        code += '-';
        AppendLabel(code, chain[k].Label, index[k]);
    }
}

// The view is taken by value, so a caller can try one chain after another on the same code.
std::optional<GridCell> ReadPartLabels(std::string_view text, SubdivisionChain chain,
                                       GridCell root) {
    GridCell cell = root;
    for (const Subdivision& cut : chain) {
        if (text.empty() || text.front() != '-') {
            return std::nullopt;
        }
        text.remove_prefix(1);
        const std::optional<std::int32_t> index = ReadLabel(text, cut);
        if (!index) {
            return std::nullopt;
        }
        // Undoes the index of AppendPartLabels: label 7 of a 3 x 3 cut is index 6, so column 0 and
        // row 2 within the sheet.
        cell = {cell.Column * cut.Columns + *index % cut.Columns,
                cell.Row * cut.Rows + *index / cut.Columns};
    }
    // Text left over means a longer code: -02-7 read with a single cut stops here.
    if (!text.empty()) {
        return std::nullopt;
    }
    return cell;
}

void ForEachCellInCodeOrder(SubdivisionChain chain, GridCell roots,
                            const std::function<void(GridCell)>& visit) {
    for (std::int32_t row = 0; row < roots.Row; ++row) {
        for (std::int32_t column = 0; column < roots.Column; ++column) {
            VisitParts(chain, {column, row}, visit);
        }
    }
}

// Fills the places from the right, so 7 in two digits becomes 07. The buffer limits digits to 10.
void AppendNumber(std::string& code, std::int32_t value, int digits) {
    std::array<char, 10> text{};
    for (int k = digits; k-- > 0;) {
        text[static_cast<std::size_t>(k)] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    code.append(text.data(), static_cast<std::size_t>(digits));
}

std::optional<std::int32_t> ReadNumber(std::string_view& text, int digits) {
    const auto count = static_cast<std::size_t>(digits);
    if (text.size() < count) {
        return std::nullopt;
    }
    // Up to nine digits cannot overflow the result.
    std::int32_t value = 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (text[k] < '0' || text[k] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[k] - '0');
    }
    text.remove_prefix(count);
    return value;
}

bool ReadWord(std::string_view& text, std::string_view word) {
    if (text.size() < word.size()) {
        return false;
    }
    for (std::size_t k = 0; k < word.size(); ++k) {
        // Only the text is folded, so a lower-case letter in word would never match.
        if (UpperAscii(text[k]) != word[k]) {
            return false;
        }
    }
    text.remove_prefix(word.size());
    return true;
}

} // namespace mapsheets
