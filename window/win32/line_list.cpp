#include "window/win32/line_list.h"

#include "window/win32/wide_text.h"

namespace trmap::win32 {

LineList::LineList(const RECT& place, HWND parent, bool scrolled)
    : BoundControl(L"LISTBOX",
                   WS_TABSTOP | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | (scrolled ? WS_VSCROLL : 0),
                   WS_EX_CLIENTEDGE, L"", place, parent),
      Original(reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
          Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LineList::Procedure)))) {
    SetSystemBackground(COLOR_WINDOW);
}

std::string LineList::LineText(int index) const {
    const LRESULT length = ::SendMessageW(Window, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (index < 0 || length == LB_ERR) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ::SendMessageW(Window, LB_GETTEXT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return Utf8(text);
}

void LineList::ScrollTo(int top) {
    ::SendMessageW(Window, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
    ShownTop = static_cast<int>(::SendMessageW(Window, LB_GETTOPINDEX, 0, 0));
}

// LB_SETCURSEL sends no LBN_SELCHANGE: OnLineClick does not run.
void LineList::SelectLine(int index) {
    ::SendMessageW(Window, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// The list keeps its size; its client area ends after its last whole line, so that no line
// shows cut at its foot at any DPI (where a panel stands over the list's bottom edge, a cut
// line would look like a line hidden behind it). The spare strip below is painted as the list.
void LineList::KeepWholeLines(RECT& client) {
    const LRESULT line = ::SendMessageW(Window, LB_GETITEMHEIGHT, 0, 0);
    const LONG height = client.bottom - client.top;
    if (line <= 0 || line == LB_ERR || height < line) {
        SparePixels = 0;
        return;
    }
    SparePixels = height % static_cast<LONG>(line);
    client.bottom -= SparePixels;
}

void LineList::PaintSpareStrip() {
    if (SparePixels <= 0) {
        return;
    }
    RECT client{};
    ::GetClientRect(Window, &client);
    POINT corner{0, client.bottom};
    ::ClientToScreen(Window, &corner);
    RECT frame{};
    ::GetWindowRect(Window, &frame);
    const int left = corner.x - frame.left;
    const int top = corner.y - frame.top;
    // Under the lines and under the scroll bar, inside the border.
    const RECT strip{left, top, frame.right - frame.left - left, top + SparePixels};
    const HDC dc = ::GetWindowDC(Window);
    ::FillRect(dc, &strip, BackBrush);
    ::ReleaseDC(Window, dc);
}

void LineList::OfferCopy(int index, POINT screen) {
    constexpr UINT_PTR CopyCommand = 1;
    const HMENU menu = ::CreatePopupMenu();
    ::AppendMenuW(menu, MF_STRING, CopyCommand, Wide("Kopírovat označení listu").c_str());
    const BOOL chosen = ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y,
                                         0, Window, nullptr);
    ::DestroyMenu(menu);
    if (chosen == static_cast<BOOL>(CopyCommand)) {
        OnCopyLine(index);
    }
}

// Whatever the list does with a message, the form hears when its first line in view has
// changed; a right click on a line offers to copy its name.
LRESULT CALLBACK LineList::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* list = static_cast<LineList*>(NativeControl::Of(window));
    if (list == nullptr) {
        return ::DefWindowProcW(window, message, w, l);
    }
    if (message == WM_CONTEXTMENU && list->OnCopyLine) {
        POINT screen{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
        if (l == -1) {
            // From the keyboard: the line with the caret, the menu at the list's corner.
            screen = {0, 0};
            ::ClientToScreen(window, &screen);
            const LRESULT caret = ::SendMessageW(window, LB_GETCARETINDEX, 0, 0);
            if (caret >= 0 && caret < ::SendMessageW(window, LB_GETCOUNT, 0, 0)) {
                list->OfferCopy(static_cast<int>(caret), screen);
            }
            return 0;
        }
        POINT client = screen;
        ::ScreenToClient(window, &client);
        const LRESULT hit =
            ::SendMessageW(window, LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
        if (HIWORD(hit) == 0) {
            list->OfferCopy(static_cast<int>(LOWORD(hit)), screen);
        }
        return 0;
    }
    const LRESULT result = ::CallWindowProcW(list->Original, window, message, w, l);
    if (message == WM_DESTROY || message == WM_NCDESTROY) {
        return result;
    }
    switch (message) {
    case WM_NCCALCSIZE:
        list->KeepWholeLines(w != FALSE ? reinterpret_cast<NCCALCSIZE_PARAMS*>(l)->rgrc[0]
                                        : *reinterpret_cast<RECT*>(l));
        return result;
    case WM_NCPAINT:
        list->PaintSpareStrip();
        return result;
    case WM_SETFONT:
        // Lines of another height: the client area is measured again.
        ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return result;
    default:
        break;
    }
    const int top = static_cast<int>(::SendMessageW(window, LB_GETTOPINDEX, 0, 0));
    if (top != list->ShownTop) {
        list->ShownTop = top;
        if (list->OnScroll) {
            list->OnScroll(top);
        }
    }
    return result;
}

void LineList::Clear() {
    ::SendMessageW(Window, LB_RESETCONTENT, 0, 0);
    ShownTop = 0;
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
