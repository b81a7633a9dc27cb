/*
 * Draws the edge in two passes, light and then dark, so that the top right and bottom left
 * corners, which both passes touch, end up dark.
 */
#include "window/qt/edge_separator.h"

#include <QPainter>

namespace trmap::qt {

void EdgeSeparator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace trmap::qt
