#pragma once
// A child window of the main window, a native Windows control, with the colours it asks its
// parent for before it paints (WM_CTLCOLOR...), and the form's control it stands for.
#include "window/form/colours.h"
#include "window/form/controls.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace trmap::win32 {

constexpr COLORREF ToColorRef(form::Colour colour) {
    return RGB(colour.Red, colour.Green, colour.Blue);
}

class NativeControl {
public:
    // Creates the control, hidden, a child of `parent`, at its place; the control's window
    // leads to its object through a window property.
    NativeControl(const wchar_t* windowClass, DWORD style, DWORD extendedStyle,
                  std::wstring_view caption, const RECT& place, HWND parent);
    virtual ~NativeControl();
    NativeControl(const NativeControl&) = delete;
    NativeControl& operator=(const NativeControl&) = delete;

    HWND Handle() const { return Window; }
    // The object of a control made here; nullptr for any other window.
    static NativeControl* Of(HWND window);

    void SetFont(HFONT font);
    void SetTextColour(form::Colour colour) { TextColour = ToColorRef(colour); }
    // Background behind the text, in every state; the system colour `systemColour` by default.
    void SetBackground(form::Colour colour);
    void SetSystemBackground(int systemColour);

    // The hint shown by the tooltip window `tips` (owned by `owner`) while the mouse rests on
    // the control; again with the same window, a new text for it.
    void SetHint(HWND tips, HWND owner, std::wstring_view text);

    // Answers WM_CTLCOLOR...: the text colour and background in `dc`, and the brush.
    virtual HBRUSH Colours(HDC dc);
    // A notification of WM_COMMAND (BN_CLICKED and the like).
    virtual void Command(WORD /*notification*/) {}
    // WM_DRAWITEM for an owner-drawn control.
    virtual void Draw(const DRAWITEMSTRUCT& /*item*/) {}

protected:
    HWND Window;
    COLORREF TextColour = RGB(0, 0, 0);
    COLORREF BackColour;
    HBRUSH BackBrush;
    bool OwnBrush = false;
    HWND Tips = nullptr;
    HWND TipsOwner = nullptr;
    std::wstring Hint;
};

// Registers a window class of this program's own controls: `procedure`, the arrow cursor, and
// `background` (none: the control paints every pixel itself).
void RegisterControlClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                          HBRUSH background);

// A native control that is also one of the form's controls.
template <class Kind> class BoundControl : public NativeControl, public Kind {
public:
    using NativeControl::NativeControl;

    void Show() override { ::ShowWindow(Window, SW_SHOWNA); }
    void Hide() override { ::ShowWindow(Window, SW_HIDE); }
    void Enable() override { ::EnableWindow(Window, TRUE); }
    void Disable() override { ::EnableWindow(Window, FALSE); }
    void SetFocus() override { ::SetFocus(Window); }
};

// A panel with a lowered bevel, a container of controls of its own: what they send their
// parent goes on to the main window.
class PanelControl : public BoundControl<form::Panel> {
public:
    PanelControl(const RECT& place, HWND parent);
    static void RegisterWindowClass(HINSTANCE instance);
};

} // namespace trmap::win32
