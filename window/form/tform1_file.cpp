// "Soubor": the conversion of a whole file of points by the batch engine, on a thread of its
// own, with its progress, its cancelling and its outcome.
#include "support/utf8_path.h"
#include "window/form/appendable_file.h"
#include "window/form/file_error_text.h"
#include "window/form/tform1.h"

#include <algorithm>

#include <string>
#include <system_error>
#include <utility>

namespace trmap::form {

namespace {

constexpr std::string_view ComputeCaption = "VÝPOČET";
constexpr std::string_view CancelCaption = "Zrušit";
constexpr int PollMilliseconds = 100;

constexpr std::string_view InputDialogTitle = "Vstupní soubor bodů";
constexpr std::string_view InputFilter =
    "Textové soubory (*.txt *.csv *.TXT *.CSV);;Všechny soubory (*)";
constexpr std::string_view OutputDialogTitle = "Výstupní soubor";
// The rows as sjtsk --full --windows writes them, or as sjtsk --excel does: CSV that Czech Excel
// opens in columns.
constexpr std::string_view OutputFilter =
    "Soubor CSV (*.csv *.CSV);;"
    "CSV pro Excel – středníky, desetinné čárky (*.csv *.CSV);;"
    "Všechny soubory (*)";
constexpr int ExcelFilter = 1; // its place among them, from 0

// The same file, or, where either does not exist yet, the same name.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return (std::filesystem::equivalent(a, b, error) && !error) ||
           a.lexically_normal() == b.lexically_normal();
}

std::string OutcomeText(const FileConversion& conversion) {
    const FileConversionOutcome& outcome = conversion.Outcome();
    std::string text = "Převedeno bodů: " + std::to_string(outcome.Converted) +
                       "\nOdmítnuto řádků: " + std::to_string(outcome.Refused) + "\n\nVýstup:\n" +
                       support::Utf8Name(conversion.OutputPath());
    if (outcome.Refused > 0) {
        text += "\n\nOdmítnuté řádky:\n" + support::Utf8Name(conversion.RefusedListPath());
        if (outcome.Replaced > 0) {
            text += "\n(znaků, které Windows-1250 nemá, a proto jsou v seznamu jako „?“: " +
                    std::to_string(outcome.Replaced) + ")";
        }
    }
    return text;
}

std::string FailureText(const FileConversion& conversion, const batch::FileError& failure) {
    return "Převod souboru\n" + support::Utf8Name(conversion.InputPath()) + "\ndo souboru\n" +
           support::Utf8Name(conversion.OutputPath()) +
           "\nse nezdařil; výstupní soubor zůstal, jak byl.\n\n" + FileErrorText(failure);
}

} // namespace

void TForm1::FileClick() {
    Panel13.Hide();
    Panel12.Show();
    Edit15.ShowText(support::Utf8Name(InputFile));
    (InputFile.empty() ? Button2 : static_cast<Control&>(Button1)).SetFocus();
}

void TForm1::Button2Click() {
    if (const auto chosen = Dialogs.AskOpenFileName(InputDialogTitle, InputFilter)) {
        InputFile = support::PathFromUtf8(*chosen);
        Edit15.ShowText(*chosen);
        Button1.SetFocus();
    }
}

void TForm1::FormDragDrop(std::string_view utf8Path) noexcept {
    Guarded([&] {
        if (Conversion) {
            return;
        }
        InputFile = support::PathFromUtf8(utf8Path);
        RadioButton1.Select();
        FileClick();
    });
}

void TForm1::StartFileConversion() {
    if (InputFile.empty()) {
        Button2Click();
        if (InputFile.empty()) {
            return;
        }
    }
    const batch::BatchOptions options =
        FileConversionOptions(SelectedSystem(), RadioButton10.Checked());
    std::shared_ptr<const geodesy::OfficialGrids> grids;
    if (batch::NeedsOfficialGrids(options)) {
        if (OfficialGrids() == nullptr) {
            return;
        }
        grids = LoadedGrids;
    }
    const std::optional<ConversionOutput> output = AskConversionOutput();
    if (!output) {
        return;
    }
    Conversion = std::make_unique<FileConversion>(InputFile, *output, RefusedListFor(output->Path),
                                                  options, std::move(grids));
    Button1.SetCaption(CancelCaption);
    ProgressBar1.SetPosition(0);
    ProgressBar1.Show();
    EnableFileChoices(false);
    Timer1.Start(PollMilliseconds);
}

// An existing file is added to or replaced only when the user says so; Cancel chooses another.
// The input itself is never the output: it would be emptied before it is read.
std::optional<ConversionOutput> TForm1::AskConversionOutput() {
    std::string suggested = support::Utf8Name(SuggestedOutputPath(InputFile));
    for (;;) {
        const std::optional<SaveFileChoice> chosen =
            Dialogs.AskSaveFileName(OutputDialogTitle, OutputFilter, "csv", suggested);
        if (!chosen) {
            return std::nullopt;
        }
        const bool excel = chosen->Filter == ExcelFilter;
        const std::string full = FullPathOf(chosen->Name);
        const std::filesystem::path path = support::PathFromUtf8(full);
        suggested = full;
        if (SameFile(path, InputFile)) {
            Dialogs.ShowErrorBox(OutputDialogTitle,
                                 "Výstupní soubor nemůže být vstupním souborem:\n" + full);
            continue;
        }
        if (!Exists(full)) {
            return ConversionOutput{path, false, excel};
        }
        // The buttons mean what they mean at the export: Ano adds, Ne replaces.
        switch (Dialogs.AskYesNoCancel(OutputDialogTitle,
                                       "Soubor již existuje:\n" + full +
                                           "\n\nPřidat převedené body na jeho konec (Ano), "
                                           "nahradit ho (Ne), nebo vybrat jiný (Storno)?")) {
        case YesNoCancel::Yes:
            return ConversionOutput{path, true, excel};
        case YesNoCancel::No:
            return ConversionOutput{path, false, excel};
        case YesNoCancel::Cancel:
            continue;
        }
    }
}

std::filesystem::path TForm1::RefusedListFor(const std::filesystem::path& output) const {
    for (int number = 1;; ++number) {
        std::filesystem::path list = RefusedLinesPath(output, number);
        if (SameFile(list, InputFile) || SameFile(list, output)) {
            continue;
        }
        std::error_code error;
        const bool taken = std::filesystem::exists(std::filesystem::symlink_status(list, error));
        const bool ours = std::any_of(
            WrittenRefusedLists.begin(), WrittenRefusedLists.end(),
            [&list](const std::filesystem::path& written) { return SameFile(written, list); });
        if (!taken || ours) {
            return list;
        }
    }
}

void TForm1::Timer1Timer() {
    if (!Conversion) {
        Timer1.Stop();
        return;
    }
    ProgressBar1.SetPosition(Conversion->Progress());
    if (Conversion->Finished()) {
        FinishFileConversion();
    }
}

// A cancelled run has left the files as they were and is not reported: the user asked for it.
void TForm1::FinishFileConversion() {
    Timer1.Stop();
    // Kept until its outcome is shown; the window has no conversion running from here on.
    const std::unique_ptr<FileConversion> finished = std::move(Conversion);
    const FileConversionOutcome& outcome = finished->Outcome();
    Button1.SetCaption(ComputeCaption);
    ProgressBar1.Hide();
    EnableFileChoices(true);
    if (outcome.Failure) {
        Dialogs.ShowErrorBox("Chyba", FailureText(*finished, *outcome.Failure));
    } else if (!outcome.Cancelled) {
        if (outcome.Refused > 0) {
            WrittenRefusedLists.push_back(finished->RefusedListPath());
        }
        Dialogs.ShowInformationBox(ApplicationTitle, OutcomeText(*finished));
    }
}

void TForm1::EnableFileChoices(bool enabled) {
    Control* const choices[] = {&RadioButton7, &RadioButton6, &RadioButton1, &RadioButton3,
                                &RadioButton4, &RadioButton5, &RadioButton8, &RadioButton11,
                                &Button2};
    for (Control* choice : choices) {
        if (enabled) {
            choice->Enable();
        } else {
            choice->Disable();
        }
    }
}

} // namespace trmap::form
