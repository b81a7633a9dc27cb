// The export of the shown point: one comma-separated line per click, appended to the file of
// the run, whose name is asked for at the first export (and what to do with it, when it exists).
#include "conversion/export_line.h"
#include "support/program_error.h"
#include "window/form/file_error_text.h"
#include "window/form/form_layout.h"
#include "window/form/tform1.h"

#include <stdexcept>

namespace trmap::form {

namespace {

// Used when the user cancels the file dialog: in the working directory or, where that cannot be
// written (a program started from the Start menu runs in its install folder), in the user's
// Documents folder.
constexpr std::string_view FallbackExportName = "kampelot.txt";

// The file an export writes to, and what it does with the lines the file holds.
struct ExportTarget {
    std::string Name; // full path, UTF-8
    FileStart Start;
};

// The path on a line of its own: a message box breaks its lines at blanks, and a long path
// would be cut rather than broken.
std::string ExistingFileQuestion(std::string_view path) {
    return "Soubor již existuje:\n" + std::string(path) +
           "\n\nPřidat body na jeho konec (Ano), nahradit ho (Ne), nebo vybrat jiný (Storno)?";
}

// A control's hint as the layout gives it.
std::string_view LayoutHint(std::string_view control) {
    for (const ControlLayout& layout : FormControls()) {
        if (layout.Name == control) {
            return layout.Hint;
        }
    }
    return {};
}

// The file the user chose in the dialog, or nothing when the dialog is cancelled. A file that
// exists is emptied only when the user says so; Cancel there opens the dialog again.
std::optional<ExportTarget> ChosenTarget(UserDialogs& dialogs, const FileDialogSettings& dialog) {
    for (;;) {
        const std::optional<SaveFileChoice> chosen =
            dialogs.AskSaveFileName(dialog.Title, dialog.Filter, dialog.DefaultExt, {});
        if (!chosen) {
            return std::nullopt;
        }
        const std::string path = FullPathOf(chosen->Name);
        if (!Exists(path)) {
            return ExportTarget{path, FileStart::Keep};
        }
        switch (dialogs.AskYesNoCancel(dialog.Title, ExistingFileQuestion(path))) {
        case YesNoCancel::Yes:
            return ExportTarget{path, FileStart::Keep};
        case YesNoCancel::No:
            return ExportTarget{path, FileStart::Replace};
        case YesNoCancel::Cancel:
            break;
        }
    }
}

// The fallback file in `folder` (empty: the working directory), which is never emptied: it keeps
// the exports of earlier runs, or whatever else was written to it.
ExportTarget FallbackIn(std::string_view folder) {
    std::string name(FallbackExportName);
    if (!folder.empty()) {
        name = std::string(folder) + "/" + name;
    }
    return ExportTarget{FullPathOf(name), FileStart::Keep};
}

// The fallback file in the working directory, or in the Documents folder when the one in the
// working directory cannot be opened (which creates it when it can).
ExportTarget FallbackTarget(const UserDialogs& dialogs) {
    const ExportTarget here = FallbackIn({});
    try {
        AppendableFile(here.Name, false).Close();
        return here;
    } catch (const FileOpenError&) {
        return FallbackIn(dialogs.DocumentsFolder());
    }
}

// Appends `row` to the target's file, bound to it; a failure names the file.
void AppendTo(ExportTextFile& file, const ExportTarget& target, std::string_view row) {
    file.Bind(target.Name);
    try {
        file.AppendRow(ExportHeader, row, target.Start);
    } catch (const FileAccessError& failure) {
        throw support::ProgramError(WriteErrorText(target.Name, failure.Code, failure.what()));
    }
}

} // namespace

// The line always takes a full stop, so that its commas stay unambiguous.
std::string TForm1::ShownExportLine() const {
    const std::string separator = Regional.DecimalSeparator();
    const std::string y = WithFullStop(Edit4.Text(), separator);
    const std::string x = WithFullStop(Edit5.Text(), separator);
    return ExportLine(Edit6.Text(), Edit7.Text(), x, y);
}

void TForm1::BitBtn2Click() {
    const std::string row = ShownExportLine();

    if (ExportStarted) {
        AppendTo(ExportFile, {ExportFile.Name(), FileStart::Continue}, row);
    } else {
        const std::optional<ExportTarget> chosen = ChosenTarget(Dialogs, OpenDialog1);
        AppendTo(ExportFile, chosen ? *chosen : FallbackTarget(Dialogs), row);
        ExportStarted = true;
        // The path on a line of its own, so that the hint stays narrow enough for the screen.
        BitBtn2.SetHint(std::string(LayoutHint("BitBtn2")) + "\n" + ExportFile.Name());
    }
    BitBtn2.Disable();
    // Not on the next control in the tab order, the format switch, where an arrow key would
    // change the format: ready for the next point.
    FirstEntryField().SetFocus();
}

} // namespace trmap::form
