#pragma once
// Fonts of the window, sized in pixels so that the layout does not depend on the screen's dpi.
#include <QFont>
#include <QRgb>

class QWidget;

namespace trmap::qt {

enum class Weight { Normal, Bold };

// The window's own sans (metric-compatible with Arial), `pixels` high.
QFont SansFont(int pixels, Weight weight);

// Gives the control its font and, while it is enabled, its text colour (labels, fields, lists
// and buttons alike).
void SetFont(QWidget& control, int pixels, Weight weight, QRgb textColour);

} // namespace trmap::qt
