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

    if (!ExportStarted) {
        const std::optional<QString> chosen =
            Dialogs.AskSaveFileName(OpenDialog1.Title, OpenDialog1.Filter);
        ExportFile.Bind(chosen ? form::WithTxtExtension(*chosen) : FallbackExportName());
        // A fallback file that already holds exports of an earlier run keeps them: its header
        // is there, and the new lines go below.
        if (chosen || !ExportFile.HoldsContent()) {
            ExportFile.Create(ExportHeader);
        }
        ExportStarted = true;
    }
    ExportFile.AppendLine(
        ExportLine(Edit6->text().toStdString(), Edit7->text().toStdString(), x, y));
    form::Disable(*BitBtn2);
}

} // namespace trmap
