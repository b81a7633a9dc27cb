#include "window/qt/switch_button.h"

#include <QApplication>
#include <QTimer>

namespace trmap::qt {

SwitchButton::SwitchButton(QWidget* parent) : BoundControl(parent) {
    connect(this, &QRadioButton::clicked, this, [this] { RunOnClick(); });
}

// A click gives the button the focus before it runs the handler. An arrow key on the group's
// other button clicks this one first and gives it the focus only afterwards, over the field the
// handler chose: then the field takes the focus back once the key is handled.
void SwitchButton::RunOnClick() {
    if (!OnClick) {
        return;
    }
    const bool focusStillComing = !hasFocus();
    const QWidget* const before = QApplication::focusWidget();
    OnClick();
    QWidget* const chosen = QApplication::focusWidget();
    if (focusStillComing && chosen != nullptr && chosen != before) {
        QTimer::singleShot(0, chosen, [chosen] { chosen->setFocus(Qt::OtherFocusReason); });
    }
}

} // namespace trmap::qt
