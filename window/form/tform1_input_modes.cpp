// Creation of the window, the switches of angle format and input system, and the Enter chain
// that walks the entry fields.
#include "window/form/colours.h"
#include "window/form/sheet_list_lines.h"
#include "window/form/tform1.h"

namespace trmap::form {

namespace {

constexpr char32_t Enter = 13;

void FocusOnEnter(char32_t key, Control& next) {
    if (key == Enter) {
        next.SetFocus();
    }
}

} // namespace

void TForm1::FormCreate() {
    ApplicationTitle = "DIRUDEVIVUDA";
    ShowListHeader();
}

void TForm1::RadioButton1Click() {
    Panel12.Hide();
    for (TextField* field : {&Edit1, &Edit2, &Edit3, &Edit8, &Edit9, &Edit10}) {
        field->Show();
    }
    for (Caption* mark : AngleMarks) {
        mark->Show();
    }
    Edit11.Hide();
    Edit12.Hide();
    Edit1.SetFocus();
    ShowPlaneEntry();
}

void TForm1::RadioButton2Click() {
    Panel12.Hide();
    for (TextField* field : {&Edit1, &Edit2, &Edit3, &Edit8, &Edit9, &Edit10}) {
        field->Hide();
    }
    // The marks stand taller than the fields: the decimal fields would leave their tops in view.
    for (Caption* mark : AngleMarks) {
        mark->Hide();
    }
    Edit11.Show();
    Edit12.Show();
    Edit11.SetFocus();
    ShowPlaneEntry();
}

// Y and X are metres, in either format; "Soubor" covers them with its own panel.
void TForm1::ShowPlaneEntry() {
    if (SelectedSystem() == InputSystem::PlaneYx && !RadioButton1.Checked()) {
        Panel13.Show();
        Edit19.SetFocus();
    } else {
        Panel13.Hide();
    }
}

void TForm1::RadioButton3Click() {
    Edit13.Enable();
    Edit13.SetNormalBackground();
    ShowPlaneEntry();
}

// The height typed with Y, X is the Baltic normal height Bpv, and may be left empty.
void TForm1::RadioButton11Click() {
    RadioButton3Click();
}

// The height typed with ETRS89 is the ellipsoidal one, as with WGS84.
void TForm1::RadioButton8Click() {
    RadioButton3Click();
}

void TForm1::RadioButton4Click() {
    Edit13.Disable();
    Edit13.SetBackground(ScrollBarGrey);
    ShowPlaneEntry();
}

void TForm1::RadioButton5Click() {
    RadioButton4Click();
}

// The lists of the point shown are drawn again for the chosen series, without computing it anew.
void TForm1::RadioButton9Click() {
    ShowListHeader();
    if (DisplayedPlane) {
        ShowSheetLists();
    }
}

void TForm1::RadioButton10Click() {
    RadioButton9Click();
}

void TForm1::Edit1KeyPress(char32_t Key) {
    FocusOnEnter(Key, Edit2);
}
void TForm1::Edit2KeyPress(char32_t Key) {
    FocusOnEnter(Key, Edit3);
}
void TForm1::Edit3KeyPress(char32_t Key) {
    FocusOnEnter(Key, Edit8);
}
void TForm1::Edit8KeyPress(char32_t Key) {
    FocusOnEnter(Key, Edit9);
}
void TForm1::Edit9KeyPress(char32_t Key) {
    FocusOnEnter(Key, Edit10);
}

// The height is asked for only when the input system takes one: WGS84 and ETRS89.
void TForm1::Edit10KeyPress(char32_t Key) {
    FocusOnEnter(Key, TakesHeight(SelectedSystem()) ? static_cast<Control&>(Edit13) : Button1);
}

void TForm1::Edit11KeyPress(char32_t Key) {
    FocusOnEnter(Key, Edit12);
}

void TForm1::Edit12KeyPress(char32_t Key) {
    FocusOnEnter(Key, TakesHeight(SelectedSystem()) ? static_cast<Control&>(Edit13) : Button1);
}

void TForm1::Edit13KeyPress(char32_t Key) {
    FocusOnEnter(Key, Button1);
}

void TForm1::Edit19KeyPress(char32_t Key) {
    FocusOnEnter(Key, Edit20);
}

void TForm1::Edit20KeyPress(char32_t Key) {
    FocusOnEnter(Key, Edit13);
}

void TForm1::Edit21KeyPress(char32_t Key) {
    if (Key == Enter) {
        ShowNamedSheet();
    }
}

} // namespace trmap::form
