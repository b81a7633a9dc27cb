// The export of the shown point: one comma-separated line per click, appended to the file of
// the run, whose name is asked for at the first export.
#include "conversion/export_line.h"
#include "window/form/control_state.h"
#include "window/form/tform1.h"

namespace trmap {

namespace {

// Used when the user cancels the file dialog; relative to the working directory.
QString FallbackExportName() {
    return QStringLiteral("kampelot.txt");
}

} // namespace

void TForm1::BitBtn2Click() {
    // The file always takes a full stop, so that the commas of the line stay unambiguous.
    const std::string separator = DecimalSeparator();
    const std::string y = form::WithFullStop(Edit4->text().toStdString(), separator);
    const std::string x = form::WithFullStop(Edit5->text().toStdString(), separator);
    const std::string row =
        ExportLine(Edit6->text().toStdString(), Edit7->text().toStdString(), x, y);

    if (ExportStarted) {
        ExportFile.AppendRow(ExportHeader, row, form::FileStart::Continue);
    } else {
        const std::optional<QString> chosen =
            Dialogs.AskSaveFileName(OpenDialog1.Title, OpenDialog1.Filter, OpenDialog1.DefaultExt);
        ExportFile.Bind(chosen ? *chosen : FallbackExportName());
        // The dialog has asked before a chosen file is replaced. The fallback file is never
        // emptied: it keeps the exports of earlier runs, or whatever else was written to it.
        ExportFile.AppendRow(ExportHeader, row,
                             chosen ? form::FileStart::Replace : form::FileStart::Keep);
        ExportStarted = true;
    }
    form::Disable(*BitBtn2);
    // Not on the next control in the tab order, the format switch, where an arrow key would
    // change the format: ready for the next point.
    FirstEntryField().setFocus(Qt::OtherFocusReason);
}

} // namespace trmap
