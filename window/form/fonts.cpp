/*
 * Gives a control its font and text colour, both measured and set the same way for every kind of
 * widget.
 */
#include "window/form/fonts.h"

#include <QPalette>
#include <QWidget>

namespace trmap::form {

QFont SansFont(int pixels, Weight weight) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Pixels, not points, so the size does not follow the screen's resolution.
    font.setPixelSize(pixels);
    font.setBold(weight == Weight::Bold);
    return font;
}

void SetFont(QWidget& control, int pixels, Weight weight, QRgb textColour) {
    control.setFont(SansFont(pixels, weight));
    QPalette palette = control.palette();
    const QColor colour(textColour);
    // Labels, edit fields and buttons draw their text from different palette roles, so all three
    // are set.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control.setPalette(palette);
}

} // namespace trmap::form
