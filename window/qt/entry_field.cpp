#include "window/qt/entry_field.h"

#include "window/qt/control_state.h"
#include "window/qt/utf8_text.h"

#include <QKeyEvent>

namespace trmap::qt {

namespace {

constexpr char32_t CarriageReturn = 13;

bool IsEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

std::string EntryField::Text() const {
    return ToUtf8(text());
}

// From the start of the text: a number wider than its field keeps its first digits in view,
// where setText alone leaves the cursor, and the view, at the end.
void EntryField::ShowText(std::string_view utf8) {
    setText(FromUtf8(utf8));
    setCursorPosition(0);
}

void EntryField::SetBackground(form::Colour colour) {
    qt::SetBackground(*this, ToQRgb(colour));
}

void EntryField::SetNormalBackground() {
    qt::SetNormalBackground(*this);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    // The form may take a paste, or a copy without a selection, for the whole point.
    if (event->matches(QKeySequence::Paste) && OnPaste && OnPaste()) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy) && !hasSelectedText() && OnCopy && OnCopy()) {
        event->accept();
        return;
    }
    if (OnKeyPress) {
        if (IsEnter(*event)) {
            OnKeyPress(CarriageReturn);
        } else if (!event->text().isEmpty()) {
            OnKeyPress(event->text().toUcs4().value(0));
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace trmap::qt
