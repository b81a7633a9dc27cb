// Paste and copy: a point from the clipboard's text entered as if typed, and the point shown
// to the clipboard as the export line has it, in columns a spreadsheet takes.
#include "conversion/export_line.h"
#include "window/form/pasted_point.h"
#include "window/form/tform1.h"

#include <algorithm>
#include <string>

namespace trmap::form {

namespace {

// The export's header and line with tabs between their fields (the line's fields hold no comma).
std::string TabSeparated(std::string_view commaLine) {
    std::string text;
    for (std::size_t start = 0;;) {
        const std::size_t comma = commaLine.find(',', start);
        std::string_view field = commaLine.substr(start, comma - start);
        while (!field.empty() && field.front() == ' ') {
            field.remove_prefix(1);
        }
        text += field;
        if (comma == std::string_view::npos) {
            return text;
        }
        text += '\t';
        start = comma + 1;
    }
}

} // namespace

void TForm1::PastePoint(std::string_view text) {
    if (Conversion) {
        return; // the choices stay as they are while a file converts
    }
    const std::optional<PastedPoint> pasted = ReadPastedPoint(text);
    if (!pasted) {
        ShowComputeMessage(ComputeMessage::InvalidValues);
        return;
    }
    const EntryTexts& t = pasted->Texts;
    if (pasted->Kind == PastedKind::Plane) {
        // Metres are typed as decimals.
        RadioButton6.Select();
        RadioButton11.Select();
        Edit19.ShowText(t.Edit11);
        Edit20.ShowText(t.Edit12);
        RadioButton11Click();
    } else {
        if (SelectedSystem() == InputSystem::PlaneYx) {
            RadioButton3.Select();
            RadioButton3Click();
        }
        if (pasted->Format == AngleFormat::Decimal) {
            Edit11.ShowText(t.Edit11);
            Edit12.ShowText(t.Edit12);
            RadioButton6.Select();
        } else {
            Edit1.ShowText(t.Edit1);
            Edit2.ShowText(t.Edit2);
            Edit3.ShowText(t.Edit3);
            Edit8.ShowText(t.Edit8);
            Edit9.ShowText(t.Edit9);
            Edit10.ShowText(t.Edit10);
            RadioButton7.Select();
        }
    }
    // A point from elsewhere comes without a height: 0 m where the system asks for one and none
    // is typed (a Y, X point takes none).
    if (TakesHeight(SelectedSystem()) && SelectedSystem() != InputSystem::PlaneYx &&
        IsBlank(Edit13.Text())) {
        Edit13.ShowText("0");
    }
    // The entry of the chosen format and system, as a click on it shows it.
    if (RadioButton6.Checked()) {
        RadioButton2Click();
    } else {
        RadioButton1Click();
    }
    Button1Click();
}

bool TForm1::EntryFieldPaste() {
    const std::string text = Dialogs.ClipboardText();
    if (IsLoneNumber(text)) {
        return false;
    }
    PastePoint(text);
    return true;
}

bool TForm1::CopyShownPoint() {
    if (!DisplayedPlane) {
        return false;
    }
    Dialogs.SetClipboardText(TabSeparated(ExportHeader) + "\n" + TabSeparated(ShownExportLine()) +
                             "\n");
    return true;
}

void TForm1::Button3Click() {
    PastePoint(Dialogs.ClipboardText());
}

void TForm1::Button4Click() {
    CopyShownPoint();
}

} // namespace trmap::form
