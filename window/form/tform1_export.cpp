// The export of the shown point: one comma-separated line per click, appended to the file of
// the run, whose name is asked for at the first export.
#include "conversion/export_line.h"
#include "window/form/tform1.h"

namespace trmap::form {

namespace {

// Used when the user cancels the file dialog; relative to the working directory.
constexpr std::string_view FallbackExportName = "kampelot.txt";

} // namespace

void TForm1::BitBtn2Click() {
    // The file always takes a full stop, so that the commas of the line stay unambiguous.
    const std::string separator = Regional.DecimalSeparator();
    const std::string y = WithFullStop(Edit4.Text(), separator);
    const std::string x = WithFullStop(Edit5.Text(), separator);
    const std::string row = ExportLine(Edit6.Text(), Edit7.Text(), x, y);

    if (ExportStarted) {
        ExportFile.AppendRow(ExportHeader, row, FileStart::Continue);
    } else {
        const std::optional<std::string> chosen =
            Dialogs.AskSaveFileName(OpenDialog1.Title, OpenDialog1.Filter, OpenDialog1.DefaultExt);
        ExportFile.Bind(chosen ? *chosen : std::string(FallbackExportName));
        // The dialog has asked before a chosen file is replaced. The fallback file is never
        // emptied: it keeps the exports of earlier runs, or whatever else was written to it.
        ExportFile.AppendRow(ExportHeader, row, chosen ? FileStart::Replace : FileStart::Keep);
        ExportStarted = true;
    }
    BitBtn2.Disable();
    // Not on the next control in the tab order, the format switch, where an arrow key would
    // change the format: ready for the next point.
    FirstEntryField().SetFocus();
}

} // namespace trmap::form
