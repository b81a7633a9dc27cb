#include "window/qt/etched_group_box.h"

#include <QPainter>

namespace trmap::qt {

namespace {

constexpr int CaptionIndent = 8;  // pixels from the left edge to the caption's gap
constexpr int CaptionPadding = 2; // pixels of gap on either side of the caption

} // namespace

void EtchedGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineTop = metrics.height() / 2;
    // The etched line: a shadow line with a light line one pixel below and to the right.
    const QRect outer = rect().adjusted(0, lineTop, -2, -2);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(outer.translated(1, 1));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(outer);

    const QString caption = title();
    if (caption.isEmpty()) {
        return;
    }
    const QRect text(CaptionIndent + CaptionPadding, 0, metrics.horizontalAdvance(caption),
                     metrics.height());
    painter.fillRect(text.adjusted(-CaptionPadding, 0, CaptionPadding, 0),
                     palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, caption);
}

} // namespace trmap::qt
