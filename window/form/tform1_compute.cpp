// The compute action: from the typed point to the S-JTSK coordinates, the S-JTSK geographic
// texts, the height and the sheet lists.
#include "geodesy/krovak.h"
#include "window/compute/chain.h"
#include "window/compute/number_format.h"
#include "window/form/colours.h"
#include "window/form/control_state.h"
#include "window/form/sheet_list_lines.h"
#include "window/form/tform1.h"
#include "window/form/utf8_text.h"

namespace trmap {

namespace {

constexpr int LastZmSeries = mapsheets::Zm10;

} // namespace

void TForm1::Button1Click() {
    const InputSystem system = SelectedSystem();
    const InputResult input = ReadInput(SelectedFormat(), system, EnteredTexts());
    if (const int* message = std::get_if<int>(&input)) {
        ShowComputeMessage(*message);
        return;
    }
    const ChainResult point = RunCoordinateChain(std::get<CheckedInput>(input), system);
    DisplayedResults = mapsheets::FindMapSheets(point.X, point.Y);
    if (mapsheets::TotalSheetCount(DisplayedResults) < 1) {
        ShowComputeMessage(NoMapSheetMessage);
        return;
    }

    ShowSheetLists();
    const std::string separator = DecimalSeparator();
    Edit4->setText(form::FromUtf8(FormatFixed(point.Y, 20, 3, separator)));
    Edit5->setText(form::FromUtf8(FormatFixed(point.X, 20, 3, separator)));
    const geodesy::DmsTexts geographic = geodesy::KrovakInverse(point.X, point.Y);
    Edit6->setText(form::FromUtf8(geographic.Longitude));
    Edit7->setText(form::FromUtf8(geographic.Latitude));
    if (system == InputSystem::Wgs84) {
        form::SetNormalBackground(*Edit14);
        Edit14->setText(form::FromUtf8(FormatFixed(point.BesselHeight, 9, 3, separator)));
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
        const mapsheets::reclist& found = DisplayedResults[series - 1];
        if (found.Count > 0) {
            ListBox10->Append(form::FromUtf8(form::ZmDesignationLine(series, found)));
            ListBox11->Append(form::FromUtf8(form::ZmPositionLine(found, separator)));
        }
    }
    const mapsheets::reclist& smo5 = mapsheets::ResultOf(DisplayedResults, mapsheets::Smo5);
    if (smo5.Count > 0) {
        form::Show(*Panel11);
        ListBox12->Clear();
        for (const std::string& line : form::Smo5Lines(smo5, separator)) {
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
