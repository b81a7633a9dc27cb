// Creation of the window, the switches of angle format and input system, and the Enter chain
// that walks the entry fields.
#include "window/form/colours.h"
#include "window/form/control_state.h"
#include "window/form/sheet_list_lines.h"
#include "window/form/tform1.h"
#include "window/form/utf8_text.h"

#include <QTimer>

namespace trmap {

namespace {

constexpr char16_t Enter = 13;

void FocusOnEnter(QChar key, QWidget& next) {
    if (key == QChar(Enter)) {
        next.setFocus(Qt::OtherFocusReason);
    }
}

// A click gives the switch the focus before it runs the handler. An arrow key on the group's
// other button clicks this one first and gives it the focus only afterwards, over the field's:
// then the field takes the focus back once the key is handled.
void FocusAfterSwitch(const QWidget& switchButton, QWidget& field) {
    const bool focusStillComing = !switchButton.hasFocus();
    field.setFocus(Qt::OtherFocusReason);
    if (focusStillComing) {
        QTimer::singleShot(0, &field, [&field] { field.setFocus(Qt::OtherFocusReason); });
    }
}

} // namespace

void TForm1::FormCreate() {
    ApplicationTitle = QStringLiteral("DIRUDEVIVUDA");
    ListBox9->Clear();
    ListBox9->Append(form::FromUtf8(form::ZmListHeader));
}

void TForm1::RadioButton1Click() {
    for (QWidget* field : {Edit1, Edit2, Edit3, Edit8, Edit9, Edit10}) {
        form::Show(*field);
    }
    form::Hide(*Edit11);
    form::Hide(*Edit12);
    FocusAfterSwitch(*RadioButton7, *Edit1);
}

void TForm1::RadioButton2Click() {
    for (QWidget* field : {Edit1, Edit2, Edit3, Edit8, Edit9, Edit10}) {
        form::Hide(*field);
    }
    form::Show(*Edit11);
    form::Show(*Edit12);
    FocusAfterSwitch(*RadioButton6, *Edit11);
}

void TForm1::RadioButton3Click() {
    form::Enable(*Edit13);
    form::SetNormalBackground(*Edit13);
}

void TForm1::RadioButton4Click() {
    form::Disable(*Edit13);
    form::SetBackground(*Edit13, form::ScrollBarGrey);
}

void TForm1::RadioButton5Click() {
    form::Disable(*Edit13);
    form::SetBackground(*Edit13, form::ScrollBarGrey);
}

void TForm1::Edit1KeyPress(QChar Key) {
    FocusOnEnter(Key, *Edit2);
}
void TForm1::Edit2KeyPress(QChar Key) {
    FocusOnEnter(Key, *Edit3);
}
void TForm1::Edit3KeyPress(QChar Key) {
    FocusOnEnter(Key, *Edit8);
}
void TForm1::Edit8KeyPress(QChar Key) {
    FocusOnEnter(Key, *Edit9);
}
void TForm1::Edit9KeyPress(QChar Key) {
    FocusOnEnter(Key, *Edit10);
}

// The height is asked for only when WGS84 is the input system.
void TForm1::Edit10KeyPress(QChar Key) {
    FocusOnEnter(Key, RadioButton3->isChecked() ? static_cast<QWidget&>(*Edit13) : *Button1);
}

void TForm1::Edit11KeyPress(QChar Key) {
    FocusOnEnter(Key, *Edit12);
}

void TForm1::Edit12KeyPress(QChar Key) {
    FocusOnEnter(Key, RadioButton3->isChecked() ? static_cast<QWidget&>(*Edit13) : *Button1);
}

void TForm1::Edit13KeyPress(QChar Key) {
    FocusOnEnter(Key, *Button1);
}

} // namespace trmap
