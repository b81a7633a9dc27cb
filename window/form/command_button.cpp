/*
 * Turns Enter and Return into a click on the button and leaves other keys to QPushButton.
 */
#include "window/form/command_button.h"

#include <QKeyEvent>

namespace trmap::form {

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace trmap::form
