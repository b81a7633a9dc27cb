#include "window/win32/line_list.h"

#include "window/win32/wide_text.h"

namespace trmap::win32 {

LineList::LineList(const RECT& place, HWND parent, bool scrolled)
    : BoundControl(L"LISTBOX",
                   WS_TABSTOP | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | (scrolled ? WS_VSCROLL : 0),
                   WS_EX_CLIENTEDGE, L"", place, parent) {
    SetSystemBackground(COLOR_WINDOW);
}

void LineList::Clear() {
    ::SendMessageW(Window, LB_RESETCONTENT, 0, 0);
}

void LineList::Append(std::string_view utf8Line) {
    const std::wstring line = Wide(utf8Line);
    ::SendMessageW(Window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
}

void LineList::Command(WORD notification) {
    if (notification != LBN_SELCHANGE || !OnLineClick) {
        return;
    }
    const LRESULT line = ::SendMessageW(Window, LB_GETCURSEL, 0, 0);
    if (line != LB_ERR) {
        OnLineClick(static_cast<int>(line));
    }
}

} // namespace trmap::win32
