/*
 * Ties each native child window to a C++ object and handles the colours, hints and panel behaviour
 * the controls share. The object's address is kept in a window property, which Of reads to get
 * from a window handle back to the object. A panel passes its children's messages up to the main
 * window and hands the answer back. A window class has to be registered before the first control
 * of that class is created.
 */
#include "window/win32/native_control.h"

#include <commctrl.h>

namespace trmap::win32 {

namespace {

constexpr const wchar_t* PanelClass = L"DirudevivudaPanel";
// The window property that leads from a control's window to its object.
constexpr const wchar_t* ObjectProperty = L"DirudevivudaControl";

LRESULT CALLBACK PanelProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        // Sent, not posted, because the sender needs the result: for the colour messages it is the
        // brush. GA_ROOT passes over any panels in between.
        return ::SendMessageW(::GetAncestor(window, GA_ROOT), message, w, l);
    // A click on the panel, or on a caption on it, which lets the mouse through.
    case WM_LBUTTONDOWN:
        if (auto* panel = dynamic_cast<PanelControl*>(NativeControl::Of(window));
            panel != nullptr && panel->OnClick) {
            panel->OnClick();
        }
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = ::BeginPaint(window, &paint);
        RECT edge;
        ::GetClientRect(window, &edge);
        ::DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
        ::EndPaint(window, &paint);
        return 0;
    }
    default:
        return ::DefWindowProcW(window, message, w, l);
    }
}

} // namespace

// Messages sent while the window is being created arrive before the property is set, so Of still
// gives nullptr for them.
NativeControl::NativeControl(const wchar_t* windowClass, DWORD style, DWORD extendedStyle,
                             std::wstring_view caption, const RECT& place, HWND parent)
    : Window(::CreateWindowExW(
          extendedStyle, windowClass, std::wstring(caption).c_str(),
          style | WS_CHILD | WS_CLIPSIBLINGS, place.left, place.top, place.right - place.left,
          place.bottom - place.top, parent, nullptr,
          reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr)),
      BackColour(::GetSysColor(COLOR_BTNFACE)), BackBrush(::GetSysColorBrush(COLOR_BTNFACE)) {
    ::SetPropW(Window, ObjectProperty, this);
}

NativeControl::~NativeControl() {
    // The window may already be gone with its parent. If it outlives the object, removing the
    // property keeps Of from returning a dangling pointer.
    if (::IsWindow(Window)) {
        ::RemovePropW(Window, ObjectProperty);
    }
    // Only a brush made by SetBackground is deleted; system brushes belong to Windows.
    if (OwnBrush) {
        ::DeleteObject(BackBrush);
    }
}

void NativeControl::SetHint(HWND tips, HWND owner, std::wstring_view text) {
    // Compared before the members are overwritten: the same pair means the tool is already
    // registered and only its text changes.
    const bool added = Tips == tips && TipsOwner == owner;
    Tips = tips;
    TipsOwner = owner;
    Hint = text;
    TOOLINFOW tool{};
    // The size without the structure's last field, which older common controls would reject.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // The tool is named by its window handle, and the tooltip watches that window's mouse messages
    // itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(Window);
    tool.lpszText = Hint.data();
    ::SendMessageW(tips, added ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0,
                   reinterpret_cast<LPARAM>(&tool));
}

NativeControl* NativeControl::Of(HWND window) {
    return window == nullptr ? nullptr
                             : static_cast<NativeControl*>(::GetPropW(window, ObjectProperty));
}

void NativeControl::SetFont(HFONT font) {
    ::SendMessageW(Window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void NativeControl::SetBackground(form::Colour colour) {
    if (OwnBrush) {
        ::DeleteObject(BackBrush);
    }
    BackColour = ToColorRef(colour);
    BackBrush = ::CreateSolidBrush(BackColour);
    OwnBrush = true;
    ::InvalidateRect(Window, nullptr, TRUE);
}

void NativeControl::SetSystemBackground(int systemColour) {
    if (OwnBrush) {
        ::DeleteObject(BackBrush);
    }
    BackColour = ::GetSysColor(systemColour);
    BackBrush = ::GetSysColorBrush(systemColour);
    // Keeps the next change and the destructor from deleting the system's brush.
    OwnBrush = false;
    ::InvalidateRect(Window, nullptr, TRUE);
}

// The background colour fills behind the letters and the brush fills the rest, so both come from
// the same setting. The brush stays this object's; the receiver must not delete it.
HBRUSH NativeControl::Colours(HDC dc) {
    ::SetTextColor(dc, TextColour);
    ::SetBkColor(dc, BackColour);
    return BackBrush;
}

// WS_EX_CONTROLPARENT lets the Tab key reach the controls inside the panel, and WS_CLIPCHILDREN
// keeps the panel from painting over them.
PanelControl::PanelControl(const RECT& place, HWND parent)
    : BoundControl(PanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, L"", place, parent) {}

void RegisterControlClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                          HBRUSH background) {
    WNDCLASSEXW control{};
    control.cbSize = sizeof control;
    control.lpfnWndProc = procedure;
    control.hInstance = instance;
    control.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    control.hbrBackground = background;
    control.lpszClassName = name;
    ::RegisterClassExW(&control);
}

void PanelControl::RegisterWindowClass(HINSTANCE instance) {
    // A system colour stands for a class brush as its index plus 1, since 0 would mean no brush.
    RegisterControlClass(instance, PanelClass, PanelProcedure,
                         reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

} // namespace trmap::win32
