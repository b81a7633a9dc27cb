/*
 * Wraps the system's BUTTON windows for the form: push buttons, painted by the system or by Draw,
 * and radio buttons whose check marks Select sets across a Group. A click, by mouse or by
 * BM_CLICK, reaches Command as BN_CLICKED and leads to OnClick. Group must hold the button itself
 * before Select can check it.
 */
#include "window/win32/buttons.h"

#include "window/win32/wide_text.h"

namespace trmap::win32 {

namespace {

// The caption as the classic look draws a disabled one: etched, a light copy under a grey one.
void DrawCaption(HDC dc, const std::wstring& caption, RECT box, bool enabled, COLORREF colour) {
    constexpr UINT Format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    ::SetBkMode(dc, TRANSPARENT);
    if (enabled) {
        ::SetTextColor(dc, colour);
        ::DrawTextW(dc, caption.c_str(), -1, &box, Format);
        return;
    }
    RECT light = box;
    ::OffsetRect(&light, 1, 1);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    ::DrawTextW(dc, caption.c_str(), -1, &light, Format);
    ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
    ::DrawTextW(dc, caption.c_str(), -1, &box, Format);
}

} // namespace

// With BS_OWNERDRAW the system leaves the painting to the program through WM_DRAWITEM; Draw then
// takes the caption from the copy kept here.
PushButton::PushButton(std::wstring_view caption, const RECT& place, HWND parent,
                       bool colouredCaption)
    : BoundControl(L"BUTTON", WS_TABSTOP | (colouredCaption ? BS_OWNERDRAW : BS_PUSHBUTTON), 0,
                   caption, place, parent),
      Caption(caption) {}

void PushButton::Press() {
    ::SendMessageW(Window, BM_CLICK, 0, 0);
}

void PushButton::SetHint(std::string_view utf8) {
    NativeControl::SetHint(Tips, TipsOwner, Wide(utf8));
}

void PushButton::Command(WORD notification) {
    if (notification == BN_CLICKED && OnClick) {
        OnClick();
    }
}

void PushButton::Draw(const DRAWITEMSTRUCT& item) {
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    RECT box = item.rcItem;
    ::DrawFrameControl(item.hDC, &box, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    // Selects the font set on the control. The former one goes back after the caption, since the
    // device context is only lent for this drawing.
    const HGDIOBJ formerFont =
        ::SelectObject(item.hDC, reinterpret_cast<HFONT>(::SendMessageW(Window, WM_GETFONT, 0, 0)));
    // The caption of a pressed button moves one pixel right and down, so that it seems to sink
    // with the face.
    RECT text = item.rcItem;
    if (pressed) {
        ::OffsetRect(&text, 1, 1);
    }
    DrawCaption(item.hDC, Caption, text, (item.itemState & ODS_DISABLED) == 0, TextColour);
    ::SelectObject(item.hDC, formerFont);
    if (item.itemState & ODS_FOCUS) {
        RECT focus = item.rcItem;
        ::InflateRect(&focus, -4, -4);
        ::DrawFocusRect(item.hDC, &focus);
    }
}

// BS_RADIOBUTTON, unlike BS_AUTORADIOBUTTON, leaves the check mark unchanged on a click; Command
// sets it through Select.
RadioButton::RadioButton(std::wstring_view caption, const RECT& place, HWND parent)
    : BoundControl(L"BUTTON", BS_RADIOBUTTON, 0, caption, place, parent) {}

bool RadioButton::Checked() const {
    return ::SendMessageW(Window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void RadioButton::Select() {
    for (RadioButton* button : Group) {
        ::SendMessageW(button->Window, BM_SETCHECK, button == this ? BST_CHECKED : BST_UNCHECKED,
                       0);
    }
}

void RadioButton::Command(WORD notification) {
    if (notification != BN_CLICKED) {
        return;
    }
    // Comes before the handler, so that OnClick reads the new state from Checked. The handler also
    // runs when the button was checked already.
    Select();
    if (OnClick) {
        OnClick();
    }
}

} // namespace trmap::win32
