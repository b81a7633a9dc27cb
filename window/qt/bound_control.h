#pragma once
// A Qt widget that is also one of the form's controls (window/form/controls.h): the widget does
// what the form asks of the control.
#include <QWidget>

namespace trmap::qt {

template <class Widget, class Kind> class BoundControl : public Widget, public Kind {
public:
    explicit BoundControl(QWidget* parent) : Widget(parent) {}

    void Show() override { this->show(); }
    void Hide() override { this->hide(); }
    void Enable() override { this->setEnabled(true); }
    void Disable() override { this->setEnabled(false); }
    void SetFocus() override { this->setFocus(Qt::OtherFocusReason); }
};

} // namespace trmap::qt
