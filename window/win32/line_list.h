#pragma once
// A LISTBOX of text lines in the order they are appended.
#include "window/win32/native_control.h"

namespace trmap::win32 {

class LineList : public BoundControl<form::LineList> {
public:
    LineList(const RECT& place, HWND parent, bool scrolled);

    void Clear() override;
    void Append(std::string_view utf8Line) override;
    // LBN_SELCHANGE: the user picked a line, by the mouse (also the selected one again) or
    // by the keys.
    void Command(WORD notification) override;
};

} // namespace trmap::win32
