#include "window/qt/command_button.h"

#include <QKeyEvent>

namespace trmap::qt {

CommandButton::CommandButton(QWidget* parent) : BoundControl(parent) {
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) {
            OnClick();
        }
    });
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace trmap::qt
