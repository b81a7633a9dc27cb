#pragma once
// A push button that is also pressed by Enter or Return while it has the focus, as Space does.
#include "window/form/controls.h"
#include "window/qt/bound_control.h"

#include <QPushButton>

namespace trmap::qt {

class CommandButton : public BoundControl<QPushButton, form::Button> {
public:
    explicit CommandButton(QWidget* parent);

    void SetHint(std::string_view utf8) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace trmap::qt
