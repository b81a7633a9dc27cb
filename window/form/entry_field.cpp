/*
 * Tells the owner of a key through OnKeyPress, if one is set, before QLineEdit acts on it, so the
 * owner still sees the old text.
 */
#include "window/form/entry_field.h"

#include <QKeyEvent>

namespace trmap::form {

namespace {

constexpr char16_t CarriageReturn = 13;

bool IsEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

void EntryField::keyPressEvent(QKeyEvent* event) {
    if (OnKeyPress) {
        if (IsEnter(*event)) {
            OnKeyPress(QChar(CarriageReturn));
        } else if (!event->text().isEmpty()) {
            // Keys without text, such as Shift, report nothing.
            OnKeyPress(event->text().front());
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace trmap::form
