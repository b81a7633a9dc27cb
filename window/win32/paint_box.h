#pragma once
// The area the form draws the point's sheet in, painted with GDI: white within a lowered bevel,
// every figure of the drawing scaled from the layout's 96 DPI to the window's DPI, so that its
// lines and texts are drawn at the screen's own resolution. Painted off screen and copied in
// one piece, so that it does not flicker.
#include "window/form/controls.h"
#include "window/form/sheet_drawing.h"
#include "window/win32/dpi_scale.h"
#include "window/win32/native_control.h"

#include <optional>

namespace trmap::win32 {

class PaintBox : public BoundControl<form::PaintBox> {
public:
    PaintBox(const RECT& place, HWND parent);
    static void RegisterWindowClass(HINSTANCE instance);

    void ShowDrawing(const form::SheetDrawing& drawing) override;
    // The DPI the window's layout is placed at, which the drawing is scaled to.
    void SetDpi(int dpi);
    const std::optional<form::SheetDrawing>& Drawing() const { return Shown; }

    // WM_PAINT.
    void Paint();

private:
    std::optional<form::SheetDrawing> Shown;
    int Dpi = DesignDpi;
};

} // namespace trmap::win32
