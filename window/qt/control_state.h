#pragma once
// Colouring and placing controls, in the window's own terms.
#include "window/form/colours.h"

#include <QRgb>

class QWidget;

namespace trmap::qt {

constexpr QRgb ToQRgb(form::Colour colour) {
    return qRgb(colour.Red, colour.Green, colour.Blue);
}

// Background of an edit field or list, in every state (enabled, disabled, read-only).
void SetBackground(QWidget& control, QRgb colour);
// The background an edit field has by default (the window colour of the style).
void SetNormalBackground(QWidget& control);
QRgb BackgroundOf(const QWidget& control);

// Absolute placement in pixels of the parent's client area: left, top, width, height.
void PlaceAt(QWidget& control, int left, int top, int width, int height);
// Placement of a control that takes the size of its caption (a label).
void PlaceAt(QWidget& control, int left, int top);

// Shows a top-level window centred on the screen it opens on.
void ShowCentred(QWidget& window);

} // namespace trmap::qt
