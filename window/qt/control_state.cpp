/*
 * Changes a control's background through its palette, and places controls and windows in pixels. A
 * colour is written to all palette groups and read back from the active one.
 */
#include "window/qt/control_state.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace trmap::qt {

void SetBackground(QWidget& control, QRgb colour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Base, QColor(colour));
    control.setPalette(palette);
}

void SetNormalBackground(QWidget& control) {
    // Taken from the application's palette, since the control's own may hold a colour set earlier.
    SetBackground(control,
                  QApplication::palette(&control).color(QPalette::Active, QPalette::Base).rgb());
}

QRgb BackgroundOf(const QWidget& control) {
    return control.palette().color(QPalette::Active, QPalette::Base).rgb();
}

void PlaceAt(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(left, top, width, height);
}

void PlaceAt(QWidget& control, int left, int top) {
    // The size comes from the caption and font, so both must be set before.
    control.adjustSize();
    control.move(left, top);
}

void ShowCentred(QWidget& window) {
    if (const QScreen* screen = window.screen()) {
        // A frame of 800 by 600 on a free area of 1920 by 1040 goes to 560, 220.
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
}

} // namespace trmap::qt
