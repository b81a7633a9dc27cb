#include "window/qt/frames.h"

#include <QMouseEvent>

namespace trmap::qt {

BevelFrame::BevelFrame(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Opaque: what lies under a panel is hidden while the panel shows.
LoweredPanel::LoweredPanel(QWidget* parent) : BoundControl(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void LoweredPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnClick) {
        OnClick();
    }
    QFrame::mousePressEvent(event);
}

} // namespace trmap::qt
