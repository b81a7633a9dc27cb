#pragma once
// The picture of one sheet with the point on it, as lines and texts in pixels of the layout
// (96 DPI), for a toolkit to paint: the sheet's outline to scale with north up, the point as a
// cross, its Z and J as dimension lines labelled in millimetres, the series and the sheet's
// name above it, the names of the sheets around it at their sides and corners. A toolkit
// scales every figure by its DPI / 96, as it scales the layout.
#include "window/form/colours.h"
#include "window/form/form_layout.h"
#include "window/form/sheet_picture.h"

#include <string>
#include <string_view>
#include <vector>

namespace trmap::form {

// Layout pixels from the top-left corner of the drawing's area, x to the right, y down.
struct DrawingPoint {
    double X, Y;
    friend bool operator==(const DrawingPoint&, const DrawingPoint&) = default;
};

struct DrawnLine {
    DrawingPoint From, To;
    Colour Pen;
    double Width; // pixels
    bool Dashed;
};

enum class TextAlign { Start, Centre, End }; // along the text: where At lies
enum class TextSide { Top, Middle, Bottom }; // across the text: where At lies
enum class TextTurn { None, Up, Down };      // Up reads from bottom to top, Down from top

struct DrawnText {
    std::string Text; // UTF-8
    DrawingPoint At;
    TextAlign Align;
    TextSide Side;
    TextTurn Turn;
    FontFace Face;
    int Pixels; // character height
    bool Bold;
    Colour Ink;
};

// A dimension line from the foot of the perpendicular on the edge it measures from to the point.
struct Dimension {
    DrawingPoint From, To;
    std::string Label; // "Z = 250.00 mm"
};

struct SheetDrawing {
    // What the picture shows, for whoever reads it.
    std::vector<DrawingPoint> Outline; // the sheet's vertices as the picture's outline has them
    std::vector<DrawingPoint> Corners; // outer corners Sw, Nw, Ne, Se
    DrawingPoint Point;                // the cross's centre
    Dimension Z, J;
    // What a toolkit paints: lines first, then the texts over them.
    std::vector<DrawnLine> Lines;
    std::vector<DrawnText> Texts;
};

// The smallest upright rectangle around points; Top is the smallest Y.
struct DrawingBox {
    double Left, Right, Top, Bottom;
};
// `points` must not be empty.
DrawingBox BoxOf(const std::vector<DrawingPoint>& points);

// The drawing's area in the layout.
struct DrawingArea {
    int Width, Height; // pixels
};

// Half the length of each arm of the point's cross, pixels.
inline constexpr double CrossArm = 7.0;

// The picture of `sheet` fitted into `area`: turned so that the sheet's own north (from the
// middle of its south edge to the middle of its north edge) points up, at the largest scale at
// which the sheet, the frame of its measurements and the point fit between the rows and
// columns of names around it, centred. Millimetres are written with `decimalSeparator`.
SheetDrawing DrawSheet(const SheetPicture& sheet, DrawingArea area,
                       std::string_view decimalSeparator);

} // namespace trmap::form
