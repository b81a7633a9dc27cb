#pragma once
// The area the form draws the point's sheet in, painted with QPainter: white within a lowered
// bevel, the drawing's lines antialiased and its texts in the window's sans. Qt scales the
// layout's pixels to the screen, so the drawing is sharp at every DPI.
#include "window/form/controls.h"
#include "window/form/sheet_drawing.h"
#include "window/qt/bound_control.h"

#include <QFrame>

#include <optional>

namespace trmap::qt {

class PaintBox : public BoundControl<QFrame, form::PaintBox> {
public:
    explicit PaintBox(QWidget* parent);

    void ShowDrawing(const form::SheetDrawing& drawing) override;
    // What it paints; nothing before the first drawing.
    const std::optional<form::SheetDrawing>& Drawing() const { return Shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<form::SheetDrawing> Shown;
};

} // namespace trmap::qt
