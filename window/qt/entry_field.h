#pragma once
// A single-line edit field that reports every typed character to the form before the field
// itself handles it. Nothing is filtered: the field always gets the key afterwards, but for a
// paste or a copy the form has taken.
#include "window/form/controls.h"
#include "window/qt/bound_control.h"

#include <QLineEdit>

namespace trmap::qt {

class EntryField : public BoundControl<QLineEdit, form::TextField> {
public:
    using BoundControl::BoundControl;

    std::string Text() const override;
    void ShowText(std::string_view utf8) override;
    void SetBackground(form::Colour colour) override;
    void SetNormalBackground() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace trmap::qt
