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
    try {
        return support::DataDirectory();
    } catch (const support::DataFolderError&) {
        return support::InstalledDataFromProgram();
    }
}

} // namespace

TForm1::TForm1(const ControlIndex& controls, UserDialogs& dialogs, const RegionalSettings& regional)
    : RadioButton1(controls.Get<RadioButton>("RadioButton1")),
      RadioButton3(controls.Get<RadioButton>("RadioButton3")),
      RadioButton4(controls.Get<RadioButton>("RadioButton4")),
      RadioButton5(controls.Get<RadioButton>("RadioButton5")),
      RadioButton8(controls.Get<RadioButton>("RadioButton8")),
      RadioButton9(controls.Get<RadioButton>("RadioButton9")),
      RadioButton10(controls.Get<RadioButton>("RadioButton10")),
      RadioButton6(controls.Get<RadioButton>("RadioButton6")),
      RadioButton7(controls.Get<RadioButton>("RadioButton7")),
      Edit1(controls.Get<TextField>("Edit1")), Edit2(controls.Get<TextField>("Edit2")),
      Edit3(controls.Get<TextField>("Edit3")), Edit4(controls.Get<TextField>("Edit4")),
      Edit5(controls.Get<TextField>("Edit5")), Edit6(controls.Get<TextField>("Edit6")),
      Edit7(controls.Get<TextField>("Edit7")), Edit8(controls.Get<TextField>("Edit8")),
      Edit9(controls.Get<TextField>("Edit9")), Edit10(controls.Get<TextField>("Edit10")),
      Edit11(controls.Get<TextField>("Edit11")), Edit12(controls.Get<TextField>("Edit12")),
      Edit13(controls.Get<TextField>("Edit13")), Edit14(controls.Get<TextField>("Edit14")),
      Button1(controls.Get<Button>("Button1")), BitBtn2(controls.Get<Button>("BitBtn2")),
      ListBox9(controls.Get<LineList>("ListBox9")), ListBox10(controls.Get<LineList>("ListBox10")),
      ListBox11(controls.Get<LineList>("ListBox11")),
      ListBox12(controls.Get<LineList>("ListBox12")), Panel11(controls.Get<Panel>("Panel11")),
      Panel12(controls.Get<Panel>("Panel12")), Edit15(controls.Get<TextField>("Edit15")),
      Button2(controls.Get<Button>("Button2")),
      ProgressBar1(controls.Get<ProgressBar>("ProgressBar1")),
      Timer1(controls.Get<Timer>("Timer1")), OpenDialog1{"Výstupní textový soubor",
                                                         "Textový soubor (*.txt *.TXT)", "txt"},
      GridDirectory(GridFolderOfThisProgram()), Dialogs(dialogs), Regional(regional) {
    Edit13.SetNormalBackground();
    Edit14.SetNormalBackground();
    ConnectHandlers();
    Edit1.SetFocus();
    Guarded([this] { FormCreate(); });
}

TForm1::~TForm1() {
    Timer1.Stop();
    // Cancelled and joined before anything it reads goes.
    Conversion.reset();
}

void TForm1::ConnectHandlers() {
    const auto onClick = [this](void (TForm1::*handler)()) {
        return [this, handler] { Guarded([&] { (this->*handler)(); }); };
    };
    Button1.OnClick = onClick(&TForm1::Button1Click);
    BitBtn2.OnClick = onClick(&TForm1::BitBtn2Click);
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
}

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
    return InputSystem::Wgs84;
}

EntryTexts TForm1::EnteredTexts() const {
    return EntryTexts{
        Edit1.Text(),  Edit2.Text(),  Edit3.Text(),  Edit8.Text(),  Edit9.Text(),
        Edit10.Text(), Edit11.Text(), Edit12.Text(), Edit13.Text(),
    };
}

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
    return LoadedGrids.get();
}

TextField& TForm1::FirstEntryField() const {
    return SelectedFormat() == AngleFormat::Decimal ? Edit11 : Edit1;
}

} // namespace trmap::form
