/*
 * Paints a copy of the last drawing handed to ShowDrawing inside a sunken white frame. ShowDrawing
 * only stores the copy and asks for a repaint; paintEvent later replays it, lines first and texts
 * over them. The drawing's coordinates count from the widget's corner, frame included.
 */
#include "window/qt/paint_box.h"

#include "window/qt/control_state.h"
#include "window/qt/fonts.h"
#include "window/qt/utf8_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace trmap::qt {

namespace {

using form::TextAlign;
using form::TextSide;
using form::TextTurn;

QPointF At(const form::DrawingPoint& p) {
    return {p.X, p.Y};
}

void PaintLine(QPainter& painter, const form::DrawnLine& line) {
    QPen pen{QColor(ToQRgb(line.Pen))};
    pen.setWidthF(line.Width);
    pen.setStyle(line.Dashed ? Qt::DashLine : Qt::SolidLine);
    // A flat cap ends the line at its end points; Qt's default square cap would lengthen it by
    // half the pen's width at each end.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(At(line.From), At(line.To));
}

// The text turned about its point, then placed so that the point lies where Align and Side say.
void PaintText(QPainter& painter, const form::DrawnText& text) {
    const QFont font = SansFont(text.Pixels, text.Bold ? Weight::Bold : Weight::Normal);
    const QFontMetricsF metrics(font);
    const QString shown = FromUtf8(text.Text);
    const double width = metrics.horizontalAdvance(shown);
    const double x = text.Align == TextAlign::Start    ? 0.0
                     : text.Align == TextAlign::Centre ? -width / 2.0
                                                       : -width;
    // drawText places the baseline, with y growing downwards: for ascent 12 and descent 4, Top
    // gives 12, Middle 4 and the remaining side -4, which sets the text's bottom on the point.
    const double baseline = text.Side == TextSide::Top ? metrics.ascent()
                            : text.Side == TextSide::Middle
                                ? (metrics.ascent() - metrics.descent()) / 2.0
                                : -metrics.descent();
    painter.save();
    // Moving the origin before rotating turns the text about its own point, not about the widget's
    // corner.
    painter.translate(At(text.At));
    if (text.Turn == TextTurn::Up) {
        painter.rotate(-90.0);
    } else if (text.Turn == TextTurn::Down) {
        painter.rotate(90.0);
    }
    painter.setFont(font);
    painter.setPen(QColor(ToQRgb(text.Ink)));
    painter.drawText(QPointF(x, baseline), shown);
    painter.restore();
}

} // namespace

PaintBox::PaintBox(QWidget* parent) : BoundControl(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void PaintBox::ShowDrawing(const form::SheetDrawing& drawing) {
    Shown = drawing;
    update();
}

void PaintBox::paintEvent(QPaintEvent* event) {
    // Comes before the early return, so the bevel shows even without a drawing.
    QFrame::paintEvent(event);
    if (!Shown) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Keeps strokes that run past the edge off the bevel.
    painter.setClipRect(contentsRect());
    for (const form::DrawnLine& line : Shown->Lines) {
        PaintLine(painter, line);
    }
    for (const form::DrawnText& text : Shown->Texts) {
        PaintText(painter, text);
    }
}

} // namespace trmap::qt
