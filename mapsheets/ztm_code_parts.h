#pragma once
// The parts of a ZTM sheet code. Both layouts start from root sheets (the ZTM 100 sheets in
// S-JTSK, the 1:1 000 000 sheets in ETRS89) and cut a sheet into columns x rows sheets of the
// next level, numbered row by row from the north-west; each cut adds "-label" to the code.
// A sheet is the cell of its level's grid over the whole layout, Column counted from the west
// and Row from the north.
#include "mapsheets/grid_cell.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mapsheets {

enum class PartLabel {
    TwoDigits,   // 01, 02, ...
    Digit,       // 1, 2, ...
    UpperLetter, // A, B, ... (read in either case)
    LowerLetter, // a, b, ... (read in either case)
};

struct Subdivision {
    std::int32_t Columns;
    std::int32_t Rows;
    PartLabel Label;
};

// The cuts from the root sheets down to one level, the first cut first.
using SubdivisionChain = std::span<const Subdivision>;

// The cuts shared by both layouts below a ZTM 100 sheet.
inline constexpr Subdivision IntoZtm50{2, 2, PartLabel::UpperLetter};
inline constexpr Subdivision Ztm50IntoZtm25{2, 2, PartLabel::LowerLetter};
inline constexpr Subdivision Ztm50IntoZtm10{5, 5, PartLabel::TwoDigits};
inline constexpr Subdivision Ztm10IntoZtm5{2, 2, PartLabel::Digit};

// Cells of the chain's last level along each side of a root sheet.
GridCell CellsPerRoot(SubdivisionChain chain);

// The root sheet (a cell of the roots' grid) that holds `cell`.
GridCell RootCell(SubdivisionChain chain, GridCell cell);

// Appends "-label" for every cut of the chain, the first cut first.
void AppendPartLabels(std::string& code, SubdivisionChain chain, GridCell cell);

// Reads "-label" for every cut of the chain from `text`, which must then end: the cell under
// the root sheet `root`. Nothing when the text does not fit the chain or a label is out of range.
std::optional<GridCell> ReadPartLabels(std::string_view text, SubdivisionChain chain,
                                       GridCell root);

// Every cell of the chain's last level under a grid of `roots` root sheets (Column x Row of
// them), in the order of their codes: the roots row by row from the north-west, then under
// each sheet its parts row by row, cut after cut.
void ForEachCellInCodeOrder(SubdivisionChain chain, GridCell roots,
                            const std::function<void(GridCell)>& visit);

// `value` in `digits` decimal digits with leading zeros; value must fit.
void AppendNumber(std::string& code, std::int32_t value, int digits);

// The number in the first `digits` characters of `text`, all of them decimal digits, which are
// then dropped from `text`; nothing (and `text` unchanged) when they are not digits.
std::optional<std::int32_t> ReadNumber(std::string_view& text, int digits);

// Whether `text` starts with `word` (upper case, read in either case); if so it is dropped.
bool ReadWord(std::string_view& text, std::string_view word);

} // namespace mapsheets
