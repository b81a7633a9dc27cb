/*
 * Sets up the main window's form: ties the controls' events to its handlers, reads the chosen
 * format and system, gathers the typed texts and loads the official grids. Clicks, key presses,
 * timer ticks, pastes and copies run through Guarded, which turns an exception into an error box.
 * The choices are read from the radio buttons at every call, and EnteredTexts and FirstEntryField
 * build on them. The grids are read at the first call of OfficialGrids that succeeds and kept from
 * then on.
 */
#include "window/form/tform1.h"

#include "geodesy/official/geotiff_grid.h"
#include "support/data_directory.h"
#include "support/utf8_path.h"

#include <exception>

namespace trmap::form {

namespace {

// The folder of the official grids; where no folder is found, the one an installed program
// keeps them in, which the error box of the first ETRS89 point then names. The window starts
// without them: only that system needs them.
std::filesystem::path GridFolderOfThisProgram() {
    // This runs in the constructor's initialiser list, outside Guarded, so a DataFolderError let
    // through here would stop the window from being built.
    try {
        return support::DataDirectory();
    } catch (const support::DataFolderError&) {
        return support::InstalledDataFromProgram();
    }
}

} // namespace

// An empty text counts as blank too, but a tab does not: the search skips spaces alone.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Cuts the series' prefix, then the blanks at both ends. In " [10]  12-24-17" the bracket closes
// at index 4, so five characters go; the name then starts at index 2 and ends at index 9, which
// gives a length of 9 + 1 - 2 = 8.
std::string SheetNameOfLine(std::string_view line) {
    const std::size_t bracket = line.find(']');
    // With no closing bracket find gives npos, which any real position of '[' is below; the second
    // test keeps such a line from being cut.
    if (line.find('[') < bracket && bracket != std::string_view::npos) {
        line.remove_prefix(bracket + 1);
    } else if (line.starts_with(Tm33LinePrefix)) {
        line.remove_prefix(Tm33LinePrefix.size());
    }
    const std::size_t first = line.find_first_not_of(' ');
    // A line with nothing after its prefix gives an empty name.
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(line.substr(first, line.find_last_not_of(' ') + 1 - first));
}

// The handlers are connected before FormCreate runs, and FormCreate runs guarded: if it fails, the
// user sees an error box and the form still exists.
TForm1::TForm1(const ControlIndex& controls, UserDialogs& dialogs, const RegionalSettings& regional)
    : NamedControls(controls), OpenDialog1{"Výstupní textový soubor",
                                           "Textový soubor (*.txt *.TXT)", "txt"},
      AngleMarks{&Label2, &Label9, &Label11, &Label8, &Label12, &Label10},
      GridDirectory(GridFolderOfThisProgram()), Dialogs(dialogs), Regional(regional) {
    Edit13.SetNormalBackground();
    Edit14.SetNormalBackground();
    ConnectHandlers();
    Edit1.SetFocus();
    Guarded([this] { FormCreate(); });
}

TForm1::~TForm1() {
    // The timer stops first, so that no further tick is asked for while the conversion is taken
    // down.
    Timer1.Stop();
    // Cancelled and joined before anything it reads goes.
    Conversion.reset();
}

void TForm1::ConnectHandlers() {
    // The returned closure keeps copies of this and the handler, because it outlives this call;
    // the inner one may capture by reference, as Guarded runs it at once.
    const auto onClick = [this](void (TForm1::*handler)()) {
        return [this, handler] { Guarded([&] { (this->*handler)(); }); };
    };
    Button1.OnClick = onClick(&TForm1::Button1Click);
    BitBtn2.OnClick = onClick(&TForm1::BitBtn2Click);
    // The numbers of button and handler differ here: RadioButton7 chooses degrees, minutes and
    // seconds, RadioButton6 decimal degrees, and RadioButton1 further down is the file choice.
    RadioButton7.OnClick = onClick(&TForm1::RadioButton1Click);
    RadioButton6.OnClick = onClick(&TForm1::RadioButton2Click);
    RadioButton3.OnClick = onClick(&TForm1::RadioButton3Click);
    RadioButton4.OnClick = onClick(&TForm1::RadioButton4Click);
    RadioButton5.OnClick = onClick(&TForm1::RadioButton5Click);
    RadioButton8.OnClick = onClick(&TForm1::RadioButton8Click);
    RadioButton9.OnClick = onClick(&TForm1::RadioButton9Click);
    RadioButton10.OnClick = onClick(&TForm1::RadioButton10Click);
    RadioButton1.OnClick = onClick(&TForm1::FileClick);
    Button2.OnClick = onClick(&TForm1::Button2Click);
    Timer1.OnTimer = onClick(&TForm1::Timer1Timer);
    RadioButton11.OnClick = onClick(&TForm1::RadioButton11Click);
    Button3.OnClick = onClick(&TForm1::Button3Click);
    Button4.OnClick = onClick(&TForm1::Button4Click);

    const auto onKeyPress = [this](void (TForm1::*handler)(char32_t)) {
        return [this, handler](char32_t key) { Guarded([&] { (this->*handler)(key); }); };
    };
    Edit1.OnKeyPress = onKeyPress(&TForm1::Edit1KeyPress);
    Edit2.OnKeyPress = onKeyPress(&TForm1::Edit2KeyPress);
    Edit3.OnKeyPress = onKeyPress(&TForm1::Edit3KeyPress);
    Edit8.OnKeyPress = onKeyPress(&TForm1::Edit8KeyPress);
    Edit9.OnKeyPress = onKeyPress(&TForm1::Edit9KeyPress);
    Edit10.OnKeyPress = onKeyPress(&TForm1::Edit10KeyPress);
    Edit11.OnKeyPress = onKeyPress(&TForm1::Edit11KeyPress);
    Edit12.OnKeyPress = onKeyPress(&TForm1::Edit12KeyPress);
    Edit13.OnKeyPress = onKeyPress(&TForm1::Edit13KeyPress);
    Edit19.OnKeyPress = onKeyPress(&TForm1::Edit19KeyPress);
    Edit20.OnKeyPress = onKeyPress(&TForm1::Edit20KeyPress);
    Edit21.OnKeyPress = onKeyPress(&TForm1::Edit21KeyPress);

    // The positions scroll with the names beside them; a line's context menu copies the name
    // of its sheet.
    ListBox10.OnScroll = [this](int top) { ListBox11.ScrollTo(top); };
    ListBox11.OnScroll = [this](int top) { ListBox10.ScrollTo(top); };
    const auto copyName = [this](const LineList& names, bool firstLine) {
        return [this, &names, firstLine](int index) {
            Guarded([&] {
                Dialogs.SetClipboardText(SheetNameOfLine(names.LineText(firstLine ? 0 : index)));
            });
        };
    };
    ListBox10.OnCopyLine = copyName(ListBox10, false);
    ListBox11.OnCopyLine = copyName(ListBox10, false);
    ListBox12.OnCopyLine = copyName(ListBox12, true);

    // A failure ends the paste or the copy; the field then does nothing of its own.
    const auto guardedAnswer = [this](bool (TForm1::*handler)()) {
        return [this, handler] {
            // Starts as true because a handler that throws never assigns it, and true tells the
            // field that the event is dealt with.
            bool answer = true;
            Guarded([&] { answer = (this->*handler)(); });
            return answer;
        };
    };
    // Edit21 is left out of this list and the next: it takes a sheet's name, not a part of a
    // point.
    for (TextField* entry : {&Edit1, &Edit2, &Edit3, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12,
                             &Edit13, &Edit19, &Edit20}) {
        entry->OnPaste = guardedAnswer(&TForm1::EntryFieldPaste);
    }
    // The output fields are here as well, so a copy from any of these fields takes the whole
    // point; before a point is shown the answer is false.
    for (TextField* field :
         {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10, &Edit11,
          &Edit12, &Edit13, &Edit14, &Edit16, &Edit17, &Edit18, &Edit19, &Edit20}) {
        field->OnCopy = guardedAnswer(&TForm1::CopyShownPoint);
    }

    // --- The picture of the point on its sheet.
    const auto onLineClick = [this](void (TForm1::*handler)(int)) {
        return [this, handler](int line) { Guarded([&] { (this->*handler)(line); }); };
    };
    ListBox10.OnLineClick = onLineClick(&TForm1::ListBox10Click);
    ListBox11.OnLineClick = onLineClick(&TForm1::ListBox11Click);
    // The line's index is ignored, since all lines of this list belong to the one SMO-5 sheet.
    ListBox12.OnLineClick = [this](int) { Guarded([this] { Panel11Click(); }); };
    Panel11.OnClick = onClick(&TForm1::Panel11Click);
    // --- end of the picture.
}

// Guarded calls this from its catch blocks and is noexcept itself, so an exception escaping from
// here would terminate the program.
void TForm1::ShowRunTimeError(std::string_view reason) noexcept {
    try {
        Dialogs.ShowErrorBox(ApplicationTitle, reason);
    } catch (...) {
        // Nothing is left to tell the user with; the window stays as it is.
    }
}

AngleFormat TForm1::SelectedFormat() const {
    return RadioButton6.Checked() ? AngleFormat::Decimal : AngleFormat::Dms;
}

InputSystem TForm1::SelectedSystem() const {
    if (RadioButton4.Checked()) {
        return InputSystem::Sjtsk;
    }
    if (RadioButton5.Checked()) {
        return InputSystem::S42;
    }
    if (RadioButton8.Checked()) {
        return InputSystem::Etrs89;
    }
    if (RadioButton11.Checked()) {
        return InputSystem::PlaneYx;
    }
    // WGS84 is also the answer when none of the buttons tested above is checked.
    return InputSystem::Wgs84;
}

// Y and X take the places of the decimal angles, as ReadInput reads them; an empty height is
// 0 m, as sjtsk reads a line without one.
EntryTexts TForm1::EnteredTexts() const {
    // This branch leaves the fields for degrees, minutes and seconds unread, so texts still
    // standing in them do not mix with Y and X.
    if (SelectedSystem() == InputSystem::PlaneYx) {
        const std::string height = Edit13.Text();
        EntryTexts texts;
        texts.Edit11 = Edit19.Text();
        texts.Edit12 = Edit20.Text();
        texts.Edit13 = IsBlank(height) ? "0" : height;
        return texts;
    }
    // The texts are matched by position, so their order must be that of the members of EntryTexts.
    return EntryTexts{
        Edit1.Text(),  Edit2.Text(),  Edit3.Text(),  Edit8.Text(),  Edit9.Text(),
        Edit10.Text(), Edit11.Text(), Edit12.Text(), Edit13.Text(),
    };
}

// A failed load leaves LoadedGrids empty, so the next call tries again and may show the box again.
// Failures other than GridFileError pass to the caller.
const geodesy::OfficialGrids* TForm1::OfficialGrids() {
    if (!LoadedGrids) {
        try {
            LoadedGrids = std::make_shared<const geodesy::OfficialGrids>(
                geodesy::LoadOfficialGrids(GridDirectory));
        } catch (const geodesy::GridFileError& failure) {
            Dialogs.ShowErrorBox("Chyba", "Sítě ČÚZK pro ETRS89 nelze načíst ze složky\n" +
                                              support::Utf8Name(GridDirectory) + "\n\n" +
                                              failure.what());
            return nullptr;
        }
    }
    // The form keeps its share of the grids; the caller gets a plain pointer and must not delete
    // it.
    return LoadedGrids.get();
}

TextField& TForm1::FirstEntryField() const {
    // Tested before the format, because Y and X have their own fields whichever format is chosen.
    if (SelectedSystem() == InputSystem::PlaneYx) {
        return Edit19;
    }
    return SelectedFormat() == AngleFormat::Decimal ? Edit11 : Edit1;
}

} // namespace trmap::form
