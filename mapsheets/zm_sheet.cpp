/*
 * Turns sheet numbers of the ZM series into designations, ordered lists and corner frames. A
 * number gains one part per finer series, and naming, listing and framing all follow that nesting,
 * testing the series from coarse to fine. Lists grow from the 1:200 000 sheets by refinement.
 * Frames start at four grid nodes and shrink step by step, each step working on the corners the
 * previous one left.
 */
#include "mapsheets/zm_sheet.h"

#include "mapsheets/zm_corner_table.h"

namespace mapsheets {

namespace {

// Holds for 0 to 9 only; a larger value would give a character past '9'.
char Digit(int value) {
    return static_cast<char>('0' + value);
}

// Pads with a zero, so 5 becomes "05". The fixed width is what lets ParseZm10Designation read by
// character position.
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

// The bounds table gives 4 for Last, which suits quartering; the 5 x 5 split needs 25.
std::int32_t LastBoundOf(MapSeries series) {
    return series == Zm10 ? Zm10LastBound : BoundOf(SheetNumberPart::Last).Last;
}

// Every value of `part` in loop order, each appended to a copy of every sheet of `from`.
std::vector<ZmSheetNumber> Refined(const std::vector<ZmSheetNumber>& from, SheetNumberPart part,
                                   std::int32_t last) {
    std::vector<ZmSheetNumber> sheets;
    // Taken by value: the loop below overwrites one part of this copy while the coarser parts
    // stay. With the parent outside and k inside, ascending input gives ascending output: 11 and
    // 12 refined by Q100 give 11-1 to 11-4, then 12-1 to 12-4.
    for (ZmSheetNumber number : from) {
        for (std::int32_t k = BoundOf(part).First; k <= last; ++k) {
            const auto value = static_cast<std::uint8_t>(k);
            if (part == SheetNumberPart::Q100) {
                number.Q100 = value;
            } else if (part == SheetNumberPart::Q50) {
                number.Q50 = value;
            } else {
                number.Last = value;
            }
            sheets.push_back(number);
        }
    }
    return sheets;
}

PlanePoint GridNode(int row, int column) {
    return {.X = ZmCornerTable.X(row, column), .Y = ZmCornerTable.Y(row, column)};
}

Frame Zm200Frame(int n200) {
    // Sheet 12 is row 1, column 2, so its corners are nodes (1,2), (1,3), (2,2) and (2,3).
    const int row = n200 / 10;
    const int column = n200 % 10;
    Frame frame;
    frame.Nw = GridNode(row, column);
    frame.Ne = GridNode(row, column + 1);
    frame.Sw = GridNode(row + 1, column);
    frame.Se = GridNode(row + 1, column + 1);
    UpdateEdgeMidpoints(frame);
    return frame;
}

void Quarter(Frame& frame, int q) {
    SelectQuadrant(frame, q);
    // The midpoints must follow the new corners, as the frame may be returned or quartered again.
    UpdateEdgeMidpoints(frame);
}

// p + m * (q - p) * 0.2, coordinate by coordinate, in that order.
PlanePoint FifthStep(const PlanePoint& p, const PlanePoint& q, int m) {
    // Each cut is computed from the two ends, not added up from the previous cut, so neighbouring
    // cells get identical shared corners. m = 0 gives p exactly.
    const long double steps = static_cast<long double>(m);
    return {.X = p.X + steps * (q.X - p.X) * 0.2L, .Y = p.Y + steps * (q.Y - p.Y) * 0.2L};
}

// Keeps cell `cell` (1 to 25, by rows from the north-west) of the 5 x 5 split: the west and
// east edges are cut in five, and each line joining matching cuts is cut in five again.
void KeepZm10Cell(Frame& frame, int cell) {
    // Cells count from 1, hence the subtraction: cell 5 gives i = 0, j = 4, and cell 6 gives i =
    // 1, j = 0.
    const int i = (cell - 1) / 5; // row from the north
    const int j = (cell - 1) % 5; // column from the west
    // All four cuts are taken before any corner is overwritten, since each needs the corners of
    // the undivided sheet.
    const PlanePoint upperWest = FifthStep(frame.Nw, frame.Sw, i);
    const PlanePoint lowerWest = FifthStep(frame.Nw, frame.Sw, i + 1);
    const PlanePoint upperEast = FifthStep(frame.Ne, frame.Se, i);
    const PlanePoint lowerEast = FifthStep(frame.Ne, frame.Se, i + 1);
    frame.Nw = FifthStep(upperWest, upperEast, j);
    frame.Ne = FifthStep(upperWest, upperEast, j + 1);
    frame.Sw = FifthStep(lowerWest, lowerEast, j);
    frame.Se = FifthStep(lowerWest, lowerEast, j + 1);
    UpdateEdgeMidpoints(frame);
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
    // The fourth part differs by series: a 1:25 000 quadrant joins the digits before it, as in
    // "12-213", while a 1:10 000 cell takes a dash and two digits, as in "12-21-05".
    if (series == Zm25) {
        text += Digit(number.Last);
    } else if (series == Zm10) {
        text += '-';
        AppendTwoDigits(text, number.Last);
    }
    return text;
}

// Reads fixed positions and checks nothing: positions 2 and 5 are the dashes, and the text needs
// at least eight characters.
ZmSheetNumber ParseZm10Designation(std::string_view designation) {
    return {TwoDigitValue(designation[0], designation[1]), DigitValue(designation[3]),
            DigitValue(designation[4]), TwoDigitValue(designation[6], designation[7])};
}

std::vector<ZmSheetNumber> ZmSheetsOf(MapSeries series) {
    std::vector<ZmSheetNumber> sheets;
    const LoopBound n200 = BoundOf(SheetNumberPart::N200);
    for (std::int32_t n = n200.First; n <= n200.Last; ++n) {
        // The numbering has gaps, such as 5 to 10, which are passed over here.
        if (IsZm200Sheet(n)) {
            sheets.push_back({static_cast<std::uint8_t>(n), 0, 0, 0});
        }
    }
    // Each step multiplies the list: 20 to 80 to 320, then by 4 to 1 280 or by 25 to 8 000.
    // PositionOf computes indexes from this same order, so the two must change together.
    if (series >= Zm100) {
        sheets = Refined(sheets, SheetNumberPart::Q100, BoundOf(SheetNumberPart::Q100).Last);
    }
    if (series >= Zm50) {
        sheets = Refined(sheets, SheetNumberPart::Q50, BoundOf(SheetNumberPart::Q50).Last);
    }
    if (series >= Zm25) {
        sheets = Refined(sheets, SheetNumberPart::Last, LastBoundOf(series));
    }
    return sheets;
}

Frame ComputeZmFrame(const ZmSheetNumber& number, MapSeries series) {
    Frame frame = Zm200Frame(number.N200);
    // Returning before each unused part matters, as those parts are 0 in listed numbers and 0 is
    // no quadrant.
    if (series == Zm200) {
        return frame;
    }
    Quarter(frame, number.Q100);
    if (series == Zm100) {
        return frame;
    }
    Quarter(frame, number.Q50);
    if (series == Zm50) {
        return frame;
    }
    if (series == Zm25) {
        Quarter(frame, number.Last);
    } else {
        KeepZm10Cell(frame, number.Last);
    }
    return frame;
}

} // namespace mapsheets
