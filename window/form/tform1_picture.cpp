// The picture beside the lists: the point on its sheet of one series, with the sheets around it.
#include "mapsheets/sheet_locator.h"
#include "support/program_error.h"
#include "window/form/form_layout.h"
#include "window/form/sheet_drawing.h"
#include "window/form/tform1.h"

namespace trmap::form {

namespace {

// PaintBox1's size in the layout.
DrawingArea PictureArea() {
    for (const ControlLayout& layout : FormControls()) {
        if (layout.Name == "PaintBox1") {
            return {layout.Width, layout.Height};
        }
    }
    throw support::ProgramError("the layout has no PaintBox1");
}

// From the finest ZM series to the coarsest, then SMO-5.
constexpr mapsheets::MapSeries PictureOrder[] = {
    mapsheets::Zm10,  mapsheets::Zm25,  mapsheets::Zm50,
    mapsheets::Zm100, mapsheets::Zm200, mapsheets::Smo5,
};

} // namespace

// The names and the millimetres of a sheet stand on the same line of the two lists: a line picked
// in either is highlighted in both.
void TForm1::ListBox10Click(int line) {
    ListBox11.SelectLine(line);
    if (line >= 0 && static_cast<std::size_t>(line) < ListedSeries.size() && ListedSeries[line]) {
        ShowSheetPicture(*ListedSeries[line]);
    }
}

void TForm1::ListBox11Click(int line) {
    ListBox10.SelectLine(line);
    ListBox10Click(line);
}

void TForm1::Panel11Click() {
    ShowSheetPicture(mapsheets::Smo5);
}

void TForm1::ShowFirstSheetPicture() {
    if (RadioButton10.Checked() && ShowSheetPicture(mapsheets::ZtmLevel::Ztm5)) {
        return;
    }
    for (const mapsheets::MapSeries series : PictureOrder) {
        if (ShowSheetPicture(series)) {
            return;
        }
    }
}

bool TForm1::ShowSheetPicture(const PictureSeries& series) {
    if (!DisplayedPlane) {
        return false;
    }
    return ShowPicture(PointSheetPicture(series, DisplayedResults, *DisplayedPlane));
}

bool TForm1::ShowPicture(const std::optional<SheetPicture>& picture) {
    if (!picture) {
        return false;
    }
    PaintBox1.ShowDrawing(DrawSheet(*picture, PictureArea(), Regional.DecimalSeparator()));
    return true;
}

namespace {

// The S-JTSK series a sheet of the index is drawn in, if any.
std::optional<PictureSeries> PictureSeriesOf(const mapsheets::IndexSheet& sheet) {
    if (const auto* named = std::get_if<mapsheets::NamedSheet>(&sheet)) {
        return PictureSeries{named->Series};
    }
    if (const auto* ztm = std::get_if<mapsheets::ZtmSjtskSheet>(&sheet)) {
        return PictureSeries{ztm->Level};
    }
    return std::nullopt;
}

// The mean of the four corners in S-JTSK, metres: inside the sheet, whose frame is convex.
geodesy::PlanePoint CentreOf(const std::array<mapsheets::SheetCorner, 4>& corners) {
    geodesy::PlanePoint centre{.X = 0.0L, .Y = 0.0L};
    for (const mapsheets::SheetCorner& corner : corners) {
        centre.X += corner.Sjtsk.X / 4.0L;
        centre.Y += corner.Sjtsk.Y / 4.0L;
    }
    return centre;
}

} // namespace

void TForm1::ShowIndexSheetPicture(const mapsheets::IndexSheet& sheet,
                                   const std::array<mapsheets::SheetCorner, 4>& corners) {
    const std::optional<PictureSeries> series = PictureSeriesOf(sheet);
    if (!series) {
        return;
    }
    const geodesy::PlanePoint centre = CentreOf(corners);
    mapsheets::SheetResults found{};
    mapsheets::FindMapSheets(centre, found);
    ShowPicture(PointSheetPicture(*series, found, centre));
}

} // namespace trmap::form
