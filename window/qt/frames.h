#pragma once
// Passive frames of the window: a lowered bevel box around a group of fields, and a panel with
// a lowered bevel that holds controls of its own.
#include "window/form/controls.h"
#include "window/qt/bound_control.h"

#include <QFrame>

namespace trmap::qt {

class BevelFrame : public QFrame {
    Q_OBJECT
public:
    explicit BevelFrame(QWidget* parent);
};

class LoweredPanel : public BoundControl<QFrame, form::Panel> {
public:
    explicit LoweredPanel(QWidget* parent);

protected:
    // A click on the panel or on a caption on it, which passes its clicks on.
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace trmap::qt
