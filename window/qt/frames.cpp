#include "window/qt/frames.h"

namespace trmap::qt {

BevelFrame::BevelFrame(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

LoweredPanel::LoweredPanel(QWidget* parent) : BoundControl(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

} // namespace trmap::qt
