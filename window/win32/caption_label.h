#pragma once
// A STATIC label whose caption the form may set. A label with a hint takes the mouse (SS_NOTIFY),
// so that its hint shows; the others let it through to the window beneath.
#include "window/win32/native_control.h"
#include "window/win32/wide_text.h"

namespace trmap::win32 {

class CaptionLabel : public BoundControl<form::Caption> {
public:
    CaptionLabel(std::wstring_view caption, const RECT& place, HWND parent, bool hinted)
        : BoundControl(L"STATIC", SS_LEFT | SS_NOPREFIX | (hinted ? SS_NOTIFY : 0), 0, caption,
                       place, parent) {}

    void SetCaption(std::string_view utf8) override {
        ::SetWindowTextW(Window, Wide(utf8).c_str());
    }
};

} // namespace trmap::win32
