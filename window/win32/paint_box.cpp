/*
 * Draws a sheet of lines and texts with GDI at the window's DPI. ShowDrawing and SetDpi only store
 * their value and mark the window as invalid; the drawing itself happens when WM_PAINT reaches
 * Paint through the window procedure. Paint builds the whole picture in a bitmap in memory, with
 * DrawingScale turning layout units into pixels, and then copies it to the screen.
 */
#include "window/win32/paint_box.h"

#include "window/win32/wide_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace trmap::win32 {

namespace {

constexpr const wchar_t* PaintBoxClass = L"DirudevivudaPaintBox";

using form::TextAlign;
using form::TextSide;
using form::TextTurn;

LRESULT CALLBACK PaintBoxProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // WM_PAINT covers every pixel
    case WM_PAINT:
        if (auto* box = dynamic_cast<PaintBox*>(NativeControl::Of(window))) {
            box->Paint();
            return 0;
        }
        // Without an object the default procedure takes the message and validates the window;
        // otherwise Windows would keep sending WM_PAINT.
        break;
    default:
        break;
    }
    return ::DefWindowProcW(window, message, w, l);
}

// The drawing's layout pixels at the window's DPI.
class DrawingScale {
public:
    // The factor is a fraction, so positions are rounded only once, after scaling: at 144 DPI
    // against a design of 96 it is 1.5, and 10.5 becomes 15.75, then 16.
    explicit DrawingScale(int dpi) : Factor(dpi / static_cast<double>(DesignDpi)), Dpi(dpi) {}

    int Pixels(double layout) const { return static_cast<int>(std::lround(layout * Factor)); }
    POINT At(const form::DrawingPoint& p) const { return {Pixels(p.X), Pixels(p.Y)}; }
    int FontPixels(int layout) const { return DpiScale(Dpi).Pixels(layout); }

private:
    double Factor;
    int Dpi;
};

// Uses a geometric pen, because a simple pen draws dashes only when it is one pixel wide.
void PaintLine(HDC dc, const form::DrawnLine& line, const DrawingScale& scale) {
    const LOGBRUSH brush{BS_SOLID, ToColorRef(line.Pen), 0};
    const DWORD style =
        PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER | (line.Dashed ? PS_DASH : PS_SOLID);
    const HPEN pen = ::ExtCreatePen(
        style, static_cast<DWORD>(std::max(1, scale.Pixels(line.Width))), &brush, 0, nullptr);
    // The former pen is kept to be selected again at the end, as a pen still selected in a device
    // context must not be deleted.
    const HGDIOBJ former = ::SelectObject(dc, pen);
    const POINT from = scale.At(line.From);
    const POINT to = scale.At(line.To);
    ::MoveToEx(dc, from.x, from.y, nullptr);
    ::LineTo(dc, to.x, to.y);
    ::SelectObject(dc, former);
    ::DeleteObject(pen);
}

// Escapement in tenths of a degree, counter-clockwise.
int EscapementOf(TextTurn turn) {
    return turn == TextTurn::Up ? 900 : turn == TextTurn::Down ? 2700 : 0;
}

// GDI places a text by its reference point along and across its own direction, also when it
// is turned; the middle across a text is its top moved down by half the text's height.
void PaintText(HDC dc, const form::DrawnText& text, const DrawingScale& scale) {
    // Given to the font as both escapement and orientation, so that the letters turn together with
    // their line.
    const int escapement = EscapementOf(text.Turn);
    // A negative height asks for the character height, without the internal leading.
    const HFONT font = ::CreateFontW(-scale.FontPixels(text.Pixels), 0, escapement, escapement,
                                     text.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                     EASTEUROPE_CHARSET, OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS,
                                     ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
    const HGDIOBJ former = ::SelectObject(dc, font);
    const UINT along = text.Align == TextAlign::Start    ? TA_LEFT
                       : text.Align == TextAlign::Centre ? TA_CENTER
                                                         : TA_RIGHT;
    const UINT across = text.Side == TextSide::Bottom ? TA_BOTTOM : TA_TOP;
    ::SetTextAlign(dc, along | across | TA_NOUPDATECP);
    ::SetTextColor(dc, ToColorRef(text.Ink));
    ::SetBkMode(dc, TRANSPARENT);
    POINT at = scale.At(text.At);
    if (text.Side == TextSide::Middle) {
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(dc, &metrics);
        const int half = metrics.tmHeight / 2;
        // Towards the foot of the letters: down, or right of a text reading upwards.
        at.x += text.Turn == TextTurn::Up ? half : text.Turn == TextTurn::Down ? -half : 0;
        at.y -= text.Turn == TextTurn::None ? half : 0;
    }
    const std::wstring shown = Wide(text.Text);
    ::TextOutW(dc, at.x, at.y, shown.c_str(), static_cast<int>(shown.size()));
    ::SelectObject(dc, former);
    ::DeleteObject(font);
}

} // namespace

PaintBox::PaintBox(const RECT& place, HWND parent)
    : BoundControl(PaintBoxClass, 0, 0, L"", place, parent) {}

void PaintBox::RegisterWindowClass(HINSTANCE instance) {
    // No background brush: the procedure answers WM_ERASEBKGND itself, so nothing is wiped before
    // the finished picture arrives, which would flicker.
    RegisterControlClass(instance, PaintBoxClass, PaintBoxProcedure, nullptr);
}

void PaintBox::ShowDrawing(const form::SheetDrawing& drawing) {
    // A copy, so the caller's drawing may change or go away before the window is painted.
    Shown = drawing;
    ::InvalidateRect(Window, nullptr, FALSE);
}

void PaintBox::SetDpi(int dpi) {
    Dpi = dpi;
    ::InvalidateRect(Window, nullptr, FALSE);
}

// Meant for WM_PAINT alone: BeginPaint limits drawing to the invalid area, and EndPaint must
// follow it on every path.
void PaintBox::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(Window, &paint);
    RECT client;
    ::GetClientRect(Window, &client);
    const HDC canvas = ::CreateCompatibleDC(dc);
    // Made to match the screen's context, not the canvas: a new memory context holds a monochrome
    // bitmap of one pixel, and a bitmap matching that would lose the colours.
    const HBITMAP bitmap = ::CreateCompatibleBitmap(dc, client.right, client.bottom);
    // The former bitmap has to be selected back before this one is deleted and the canvas is
    // released.
    const HGDIOBJ formerBitmap = ::SelectObject(canvas, bitmap);
    ::FillRect(canvas, &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    // Before the first ShowDrawing there is nothing to draw, and the box stays white within its
    // bevel.
    if (Shown) {
        const DrawingScale scale(Dpi);
        for (const form::DrawnLine& line : Shown->Lines) {
            PaintLine(canvas, line, scale);
        }
        // Texts come after the lines, so they lie on top where the two cross; the bevel is drawn
        // last, over both.
        for (const form::DrawnText& text : Shown->Texts) {
            PaintText(canvas, text, scale);
        }
    }
    ::DrawEdge(canvas, &client, BDR_SUNKENOUTER, BF_RECT);
    ::BitBlt(dc, 0, 0, client.right, client.bottom, canvas, 0, 0, SRCCOPY);
    ::SelectObject(canvas, formerBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(canvas);
    ::EndPaint(Window, &paint);
}

} // namespace trmap::win32
