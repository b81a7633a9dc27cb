// The picture beside the lists: the point on its sheet of one series, with the sheets around it.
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

void TForm1::ListBox10Click(int line) {
    if (line >= 0 && static_cast<std::size_t>(line) < ListedSeries.size() && ListedSeries[line]) {
        ShowSheetPicture(*ListedSeries[line]);
    }
}

void TForm1::ListBox11Click(int line) {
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
    const std::optional<SheetPicture> picture =
        PointSheetPicture(series, DisplayedResults, *DisplayedPlane);
    if (!picture) {
        return false;
    }
    PaintBox1.ShowDrawing(DrawSheet(*picture, PictureArea(), Regional.DecimalSeparator()));
    return true;
}

} // namespace trmap::form
