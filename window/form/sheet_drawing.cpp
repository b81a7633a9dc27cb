#include "window/form/sheet_drawing.h"

#include "conversion/number_format.h"

#include <algorithm>
#include <cmath>

namespace trmap::form {

namespace {

// Rows and columns around the sheet, pixels.
constexpr double Margin = 6.0;     // from the area's edges
constexpr double SeriesRow = 15.0; // the series' caption
constexpr double NameRow = 20.0;   // the sheet's name
constexpr double NeighbourRow = 15.0;
constexpr double Gap = 4.0;         // between a name and the sheet's edge
constexpr double SideColumn = 15.0; // a neighbour's name turned along the west or east edge

constexpr int CaptionPixels = 11;
constexpr int NamePixels = 15;
constexpr int NeighbourPixels = 11;
constexpr int LabelPixels = 11;
// Room a dimension's figure takes along its line, "Z = 250.00 mm" at LabelPixels with some to
// spare: a line shorter than that carries its figure beside the point instead.
constexpr double LabelRoom = 100.0;

constexpr double OutlineWidth = 2.0;
constexpr double ThinWidth = 1.0;
constexpr double ArrowLength = 7.0;
// The arrowhead's strokes stand 25 degrees off the dimension line.
constexpr double ArrowCos = 0.90630778703665;
constexpr double ArrowSin = 0.42261826174070;

// S-JTSK to the picture: east and north from a point of the sheet, turned so that the sheet's
// north points up, scaled and shifted into the area.
class PictureTransform {
public:
    PictureTransform(const mapsheets::Frame& corners) : Origin(corners.Sw) {
        const geodesy::PlanePoint southMid = Mid(corners.Sw, corners.Se);
        const geodesy::PlanePoint northMid = Mid(corners.Nw, corners.Ne);
        const double east = static_cast<double>(southMid.Y - northMid.Y);  // Y grows westward
        const double north = static_cast<double>(southMid.X - northMid.X); // X grows southward
        const double length = std::sqrt(east * east + north * north);
        Cos = north / length;
        Sin = east / length;
    }

    // East and north turned, metres from the origin.
    DrawingPoint Turned(const geodesy::PlanePoint& p) const {
        const double east = static_cast<double>(Origin.Y - p.Y);
        const double north = static_cast<double>(Origin.X - p.X);
        return {Cos * east - Sin * north, Sin * east + Cos * north};
    }

    void Fit(double scale, double left, double top, double minEast, double maxNorth) {
        Scale = scale;
        Left = left - minEast * scale;
        Top = top + maxNorth * scale;
    }

    DrawingPoint operator()(const geodesy::PlanePoint& p) const {
        const DrawingPoint t = Turned(p);
        return {Left + t.X * Scale, Top - t.Y * Scale};
    }

private:
    static geodesy::PlanePoint Mid(const geodesy::PlanePoint& a, const geodesy::PlanePoint& b) {
        return {(a.X + b.X) * 0.5L, (a.Y + b.Y) * 0.5L};
    }

    geodesy::PlanePoint Origin;
    double Cos = 1.0, Sin = 0.0;
    double Scale = 1.0, Left = 0.0, Top = 0.0;
};

std::vector<geodesy::PlanePoint> CornersOf(const mapsheets::Frame& f) {
    return {f.Sw, f.Nw, f.Ne, f.Se};
}

// The foot of the perpendicular from p on the line through a and b.
DrawingPoint Foot(const DrawingPoint& p, const DrawingPoint& a, const DrawingPoint& b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double t = ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / (dx * dx + dy * dy);
    return {a.X + t * dx, a.Y + t * dy};
}

DrawingPoint Middle(const DrawingPoint& a, const DrawingPoint& b) {
    return {(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0};
}

void AddPolygon(std::vector<DrawnLine>& lines, const std::vector<DrawingPoint>& points, Colour pen,
                double width, bool dashed) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        lines.push_back({points[i], points[(i + 1) % points.size()], pen, width, dashed});
    }
}

// An open arrowhead at `tip`, pointing away from `tail`.
void AddArrowhead(std::vector<DrawnLine>& lines, const DrawingPoint& tip, const DrawingPoint& tail,
                  Colour pen) {
    const double dx = tail.X - tip.X;
    const double dy = tail.Y - tip.Y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / length * ArrowLength;
    const double uy = dy / length * ArrowLength;
    for (const double side : {1.0, -1.0}) {
        const DrawingPoint end{tip.X + ux * ArrowCos - side * uy * ArrowSin,
                               tip.Y + side * ux * ArrowSin + uy * ArrowCos};
        lines.push_back({tip, end, pen, ThinWidth, false});
    }
}

void AddDimension(std::vector<DrawnLine>& lines, const Dimension& d) {
    lines.push_back({d.From, d.To, Blue, ThinWidth, false});
    const double dx = d.To.X - d.From.X;
    const double dy = d.To.Y - d.From.Y;
    if (dx * dx + dy * dy > 4.0 * ArrowLength * ArrowLength) {
        AddArrowhead(lines, d.From, d.To, Blue);
        AddArrowhead(lines, d.To, d.From, Blue);
    }
}

DrawnText Caption(std::string text, DrawingPoint at, TextAlign align, TextSide side, TextTurn turn,
                  FontFace face, int pixels, bool bold, Colour ink) {
    return {std::move(text), at, align, side, turn, face, pixels, bold, ink};
}

// A neighbour's name in its row or column around the sheet's box.
DrawnText NeighbourName(const mapsheets::Neighbour& n, const DrawingBox& sheet) {
    const auto text = [&](DrawingPoint at, TextAlign align, TextSide side, TextTurn turn) {
        return Caption(n.Name, at, align, side, turn, FontFace::Arial, NeighbourPixels, false,
                       Navy);
    };
    const double along = sheet.Left + static_cast<double>(n.East) * (sheet.Right - sheet.Left);
    const double up = sheet.Bottom - static_cast<double>(n.North) * (sheet.Bottom - sheet.Top);
    const bool north = n.North > 1.0L;
    const bool south = n.North < 0.0L;
    if (north || south) {
        const double nearRow = north ? sheet.Top - Gap : sheet.Bottom + Gap;
        const double farRow = north ? nearRow - NeighbourRow : nearRow + NeighbourRow;
        const TextSide side = north ? TextSide::Bottom : TextSide::Top;
        if (n.East < 0.0L) {
            return text({sheet.Left - SideColumn, farRow}, TextAlign::Start, side, TextTurn::None);
        }
        if (n.East > 1.0L) {
            return text({sheet.Right + SideColumn, farRow}, TextAlign::End, side, TextTurn::None);
        }
        return text({along, nearRow}, TextAlign::Centre, side, TextTurn::None);
    }
    // Along the west edge reading upwards, along the east edge downwards: the foot of the
    // letters towards the sheet.
    if (n.East < 0.5L) {
        return text({sheet.Left - Gap, up}, TextAlign::Centre, TextSide::Bottom, TextTurn::Up);
    }
    return text({sheet.Right + Gap, up}, TextAlign::Centre, TextSide::Bottom, TextTurn::Down);
}

} // namespace

DrawingBox BoxOf(const std::vector<DrawingPoint>& points) {
    DrawingBox box{points.front().X, points.front().X, points.front().Y, points.front().Y};
    for (const DrawingPoint& p : points) {
        box.Left = std::min(box.Left, p.X);
        box.Right = std::max(box.Right, p.X);
        box.Top = std::min(box.Top, p.Y);
        box.Bottom = std::max(box.Bottom, p.Y);
    }
    return box;
}

SheetDrawing DrawSheet(const SheetPicture& sheet, DrawingArea area,
                       std::string_view decimalSeparator) {
    PictureTransform transform(sheet.Corners);

    // Everything drawn to scale must fit: the outline, the frame measured on, the point.
    std::vector<DrawingPoint> turned;
    for (const geodesy::PlanePoint& p : sheet.Outline) {
        turned.push_back(transform.Turned(p));
    }
    for (const geodesy::PlanePoint& p : CornersOf(sheet.Measured)) {
        turned.push_back(transform.Turned(p));
    }
    turned.push_back(transform.Turned(sheet.Point));
    DrawingBox extent = BoxOf(turned); // east in X, north in Y, metres
    const double spanEast = std::max(extent.Right - extent.Left, 1.0);
    const double spanNorth = std::max(extent.Bottom - extent.Top, 1.0);

    const double above = SeriesRow + NameRow + Gap + 2.0 * NeighbourRow + Gap;
    const double below = Gap + 2.0 * NeighbourRow;
    const double side = Gap + SideColumn;
    const double roomWide = area.Width - 2.0 * (Margin + side);
    const double roomHigh = area.Height - 2.0 * Margin - above - below;
    const double scale = std::min(roomWide / spanEast, roomHigh / spanNorth);
    const double top = (area.Height - (above + spanNorth * scale + below)) / 2.0;
    const double left = (area.Width - spanEast * scale) / 2.0;
    transform.Fit(scale, left, top + above, extent.Left, extent.Bottom);

    SheetDrawing drawing;
    for (const geodesy::PlanePoint& p : sheet.Outline) {
        drawing.Outline.push_back(transform(p));
    }
    for (const geodesy::PlanePoint& p : CornersOf(sheet.Corners)) {
        drawing.Corners.push_back(transform(p));
    }
    std::vector<DrawingPoint> measured;
    for (const geodesy::PlanePoint& p : CornersOf(sheet.Measured)) {
        measured.push_back(transform(p));
    }
    drawing.Point = transform(sheet.Point);
    const DrawingPoint& p = drawing.Point;
    drawing.Z = {Foot(p, measured[0], measured[1]), p,
                 "Z = " + FormatFixed(sheet.Z, 0, 2, decimalSeparator) + " mm"};
    drawing.J = {Foot(p, measured[0], measured[3]), p,
                 "J = " + FormatFixed(sheet.J, 0, 2, decimalSeparator) + " mm"};

    // Lines: the frame measured on where it is not the outline's, the outline, the dimensions,
    // the cross.
    if (!std::equal(measured.begin(), measured.end(), drawing.Corners.begin()) ||
        drawing.Outline.size() != measured.size()) {
        AddPolygon(drawing.Lines, measured, Grey, ThinWidth, true);
    }
    AddPolygon(drawing.Lines, drawing.Outline, Black, OutlineWidth, false);
    AddDimension(drawing.Lines, drawing.Z);
    AddDimension(drawing.Lines, drawing.J);
    drawing.Lines.push_back({{p.X - CrossArm, p.Y}, {p.X + CrossArm, p.Y}, Red, 2.0, false});
    drawing.Lines.push_back({{p.X, p.Y - CrossArm}, {p.X, p.Y + CrossArm}, Red, 2.0, false});

    // Texts: the series and the sheet's name on top, the neighbours around, the dimensions'
    // figures beside their lines.
    const double middle = area.Width / 2.0;
    drawing.Texts.push_back(Caption(sheet.Series, {middle, top}, TextAlign::Centre, TextSide::Top,
                                    TextTurn::None, FontFace::Arial, CaptionPixels, false, Black));
    drawing.Texts.push_back(Caption(sheet.Name, {middle, top + SeriesRow}, TextAlign::Centre,
                                    TextSide::Top, TextTurn::None, FontFace::Arial, NamePixels,
                                    true, Maroon));
    const DrawingBox outline = BoxOf(drawing.Outline);
    for (const mapsheets::Neighbour& n : sheet.Neighbours) {
        drawing.Texts.push_back(NeighbourName(n, outline));
    }
    // Z's figure above the middle of its line; where the point is too near the west edge for
    // it, east of the cross, so that it never runs over the edge and the sheet to the west.
    const DrawingPoint zMiddle = Middle(drawing.Z.From, drawing.Z.To);
    const bool zShort = std::abs(drawing.Z.To.X - drawing.Z.From.X) < LabelRoom;
    drawing.Texts.push_back(Caption(
        drawing.Z.Label, zShort ? DrawingPoint{p.X + CrossArm + 4.0, p.Y - 2.0}
                                : DrawingPoint{zMiddle.X, zMiddle.Y - 2.0},
        zShort ? TextAlign::Start : TextAlign::Centre, TextSide::Bottom, TextTurn::None,
        FontFace::Arial, LabelPixels, true, Blue));
    // J's figure beside its line on the side with more room: west of it in the sheet's east half.
    const DrawingPoint jMiddle = Middle(drawing.J.From, drawing.J.To);
    const bool eastHalf = p.X > (outline.Left + outline.Right) / 2.0;
    drawing.Texts.push_back(Caption(drawing.J.Label,
                                    {eastHalf ? jMiddle.X - 4.0 : jMiddle.X + 4.0, jMiddle.Y},
                                    eastHalf ? TextAlign::End : TextAlign::Start, TextSide::Middle,
                                    TextTurn::None, FontFace::Arial, LabelPixels, true, Blue));
    return drawing;
}

} // namespace trmap::form
