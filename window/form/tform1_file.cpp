// "Soubor": the conversion of a whole file of points by the batch engine, on a thread of its
// own, with its progress, its cancelling and its outcome.
#include "support/utf8_path.h"
#include "window/form/appendable_file.h"
#include "window/form/tform1.h"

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
constexpr std::string_view OutputFilter = "Soubor CSV (*.csv *.CSV);;Všechny soubory (*)";

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

std::string OutcomeText(const FileConversionOutcome& outcome, const std::filesystem::path& output) {
    std::string text = "Převedeno bodů: " + std::to_string(outcome.Converted) +
                       "\nOdmítnuto řádků: " + std::to_string(outcome.Refused) + "\n\nVýstup:\n" +
                       support::Utf8Name(output);
    if (outcome.Refused > 0) {
        text += "\n\nOdmítnuté řádky:\n" + support::Utf8Name(RefusedLinesPath(output));
    }
    return text;
}

std::string FailureText(const std::filesystem::path& input, const std::filesystem::path& output,
                        std::string_view reason) {
    return "Převod souboru\n" + support::Utf8Name(input) + "\ndo souboru\n" +
           support::Utf8Name(output) + "\nse nezdařil.\n\n" + std::string(reason);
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
    const geodesy::OfficialGrids* grids = nullptr;
    if (batch::NeedsOfficialGrids(options)) {
        grids = OfficialGrids();
        if (grids == nullptr) {
            return;
        }
    }
    const std::optional<std::filesystem::path> output = AskConversionOutput();
    if (!output) {
        return;
    }
    Conversion = std::make_unique<FileConversion>(InputFile, *output, options, grids);
    Button1.SetCaption(CancelCaption);
    ProgressBar1.SetPosition(0);
    ProgressBar1.Show();
    EnableFileChoices(false);
    Timer1.Start(PollMilliseconds);
}

// An existing file is replaced only when the user says so; No chooses another, Cancel stops.
// The input itself is never the output: it would be emptied before it is read.
std::optional<std::filesystem::path> TForm1::AskConversionOutput() {
    std::string suggested = support::Utf8Name(SuggestedOutputPath(InputFile));
    for (;;) {
        const std::optional<std::string> chosen =
            Dialogs.AskSaveFileName(OutputDialogTitle, OutputFilter, "csv", suggested);
        if (!chosen) {
            return std::nullopt;
        }
        const std::string full = FullPathOf(*chosen);
        const std::filesystem::path path = support::PathFromUtf8(full);
        suggested = full;
        if (SameFile(path, InputFile)) {
            Dialogs.ShowErrorBox(OutputDialogTitle,
                                 "Výstupní soubor nemůže být vstupním souborem:\n" + full);
            continue;
        }
        if (!Exists(full)) {
            return path;
        }
        switch (Dialogs.AskYesNoCancel(OutputDialogTitle,
                                       "Soubor již existuje:\n" + full +
                                           "\n\nNahradit ho (Ano), vybrat jiný (Ne), nebo "
                                           "převod nespouštět (Storno)?")) {
        case YesNoCancel::Yes:
            return path;
        case YesNoCancel::No:
            continue;
        case YesNoCancel::Cancel:
            return std::nullopt;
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

// A cancelled run has removed what it wrote and is not reported: the user asked for it.
void TForm1::FinishFileConversion() {
    Timer1.Stop();
    // Kept until its outcome is shown; the window has no conversion running from here on.
    const std::unique_ptr<FileConversion> finished = std::move(Conversion);
    const FileConversionOutcome& outcome = finished->Outcome();
    Button1.SetCaption(ComputeCaption);
    ProgressBar1.Hide();
    EnableFileChoices(true);
    if (!outcome.Failure.empty()) {
        Dialogs.ShowErrorBox(
            "Chyba", FailureText(finished->InputPath(), finished->OutputPath(), outcome.Failure));
    } else if (!outcome.Cancelled) {
        Dialogs.ShowInformationBox(ApplicationTitle, OutcomeText(outcome, finished->OutputPath()));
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
