// The compute action: from the typed point to the S-JTSK coordinates, the S-JTSK geographic
// texts, the height and the sheet lists.
#include "conversion/compute_point.h"
#include "conversion/number_format.h"
#include "window/form/colours.h"
#include "window/form/control_state.h"
#include "window/form/sheet_list_lines.h"
#include "window/form/tform1.h"
#include "window/form/utf8_text.h"

namespace trmap {

namespace {

constexpr int LastZmSeries = mapsheets::Zm10;

// From the start of the text: a number wider than its field keeps its first digits in view,
// where setText alone leaves the cursor, and the view, at the end.
void ShowResult(QLineEdit& field, const std::string& utf8Text) {
    field.setText(form::FromUtf8(utf8Text));
    field.setCursorPosition(0);
}

} // namespace

void TForm1::Button1Click() {
    const InputSystem system = SelectedSystem();
    ComputeOutcome outcome = ComputePoint(SelectedFormat(), system, EnteredTexts());
    if (const int* message = std::get_if<int>(&outcome)) {
        ShowComputeMessage(*message);
        return;
    }
    const ComputedPoint& point = std::get<ComputedPoint>(outcome);
    DisplayedResults = point.Sheets;

    ShowSheetLists();
    const std::string separator = DecimalSeparator();
    ShowResult(*Edit4, FormatFixed(point.Y, 20, 3, separator));
    ShowResult(*Edit5, FormatFixed(point.X, 20, 3, separator));
    ShowResult(*Edit6, point.Longitude);
    ShowResult(*Edit7, point.Latitude);
    if (point.Height) {
        form::SetNormalBackground(*Edit14);
        ShowResult(*Edit14, FormatFixed(*point.Height, 9, 3, separator));
    } else {
        Edit14->clear();
        form::SetBackground(*Edit14, form::ScrollBarGrey);
    }
    form::Enable(*BitBtn2);
}

void TForm1::ShowSheetLists() {
    const std::string separator = DecimalSeparator();
    ListBox10->Clear();
    ListBox11->Clear();
    for (int series = mapsheets::Zm200; series <= LastZmSeries; ++series) {
        const auto shown =
            FirstShownSheet(DisplayedResults, static_cast<mapsheets::MapSeries>(series));
        if (shown) {
            ListBox10->Append(form::FromUtf8(form::ZmDesignationLine(series, *shown)));
            ListBox11->Append(form::FromUtf8(form::ZmPositionLine(*shown, separator)));
        }
    }
    if (const auto smo5 = FirstShownSheet(DisplayedResults, mapsheets::Smo5)) {
        form::Show(*Panel11);
        ListBox12->Clear();
        for (const std::string& line : form::Smo5Lines(*smo5, separator)) {
            ListBox12->Append(form::FromUtf8(line));
        }
    } else {
        form::Hide(*Panel11);
    }
}

void TForm1::ShowComputeMessage(int number) {
    Dialogs.ShowErrorBox(QStringLiteral("Chyba"), form::FromUtf8(ComputeMessage(number)));
}

} // namespace trmap
