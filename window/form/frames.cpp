/*
 * Sets the border styles of the two frames, both sunken and one pixel wide.
 */
#include "window/form/frames.h"

namespace trmap::form {

BevelFrame::BevelFrame(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    // Mouse events pass through to the widgets the box surrounds.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

LoweredPanel::LoweredPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

} // namespace trmap::form
