/*
 * Routes a mouse click, Space, Enter and Return through Qt's clicked signal to OnClick, which is
 * tested at each click and may be empty.
 */
#include "window/qt/command_button.h"

#include "window/qt/utf8_text.h"

#include <QKeyEvent>

namespace trmap::qt {

CommandButton::CommandButton(QWidget* parent) : BoundControl(parent) {
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) {
            OnClick();
        }
    });
}

void CommandButton::SetHint(std::string_view utf8) {
    setToolTip(FromUtf8(utf8));
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepted, so that the key does not go on to the parent.
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace trmap::qt
