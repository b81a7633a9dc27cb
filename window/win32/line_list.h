#pragma once
// A LISTBOX of text lines in the order they are appended.
#include "window/win32/native_control.h"

namespace trmap::win32 {

class LineList : public BoundControl<form::LineList> {
public:
    LineList(const RECT& place, HWND parent, bool scrolled);

    void Clear() override;
    void Append(std::string_view utf8Line) override;
    std::string LineText(int index) const override;
    void ScrollTo(int top) override;
    void SelectLine(int index) override;
    // LBN_SELCHANGE: the user picked a line, by the mouse (also the selected one again) or
    // by the keys.
    void Command(WORD notification) override;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    // The context menu's one command, over line `index`.
    void OfferCopy(int index, POINT screen);
    // The client area shortened to whole lines, and the strip left below them painted.
    void KeepWholeLines(RECT& client);
    void PaintSpareStrip();
    WNDPROC Original;
    int ShownTop = 0; // the first line in view when the list last told of it
    LONG SparePixels = 0; // below the last whole line, outside the client area
};

} // namespace trmap::win32
