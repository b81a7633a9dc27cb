#pragma once
// A radio button of the form. A handler that moves the focus away keeps it moved also when an
// arrow key selected the button, which in Qt gives the button the focus only after the click.
#include "window/form/controls.h"
#include "window/qt/bound_control.h"

#include <QRadioButton>

namespace trmap::qt {

class SwitchButton : public BoundControl<QRadioButton, form::RadioButton> {
public:
    explicit SwitchButton(QWidget* parent);

    bool Checked() const override { return isChecked(); }
    // The group's other buttons uncheck themselves: Qt's radio buttons of one parent exclude
    // each other.
    void Select() override { setChecked(true); }

private:
    void RunOnClick();
};

} // namespace trmap::qt
