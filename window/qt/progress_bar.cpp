/*
 * Sets up a bar that counts in thousandths: position 250 fills a quarter.
 */
#include "window/qt/progress_bar.h"

namespace trmap::qt {

ProgressBar::ProgressBar(QWidget* parent) : BoundControl(parent) {
    setRange(0, 1000);
    setValue(0);
    setTextVisible(false);
}

} // namespace trmap::qt
