/*
 * Builds the window's font and gives it to a control together with a text colour.
 */
#include "window/qt/fonts.h"

#include <QPalette>
#include <QWidget>

namespace trmap::qt {

QFont SansFont(int pixels, Weight weight) {
    QFont font(QStringLiteral("Liberation Sans"));
    // Guides the choice of another font where this family is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(weight == Weight::Bold);
    return font;
}

void SetFont(QWidget& control, int pixels, Weight weight, QRgb textColour) {
    control.setFont(SansFont(pixels, weight));
    // A changed copy of the control's own palette, so a background set earlier stays. Labels,
    // fields and buttons draw their text with different roles, hence three.
    QPalette palette = control.palette();
    const QColor colour(textColour);
    // A disabled control keeps the style's grey text.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    control.setPalette(palette);
}

} // namespace trmap::qt
