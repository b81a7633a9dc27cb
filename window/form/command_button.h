#pragma once
// A push button that is also pressed by Enter or Return while it has the focus, as Space does.
#include <QPushButton>

namespace trmap::form {

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace trmap::form
