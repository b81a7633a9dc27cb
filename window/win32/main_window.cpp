#include "window/win32/main_window.h"

#include "window/win32/caption_label.h"
#include "window/win32/line_list.h"
#include "window/win32/paint_box.h"
#include "window/win32/progress_bar.h"
#include "window/win32/text_field.h"
#include "window/win32/wide_text.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <climits>
#include <exception>

namespace trmap::win32 {

namespace {

using form::ControlKind;

constexpr const wchar_t* FormClass = L"DirudevivudaForm1";
// A fixed single border, a system menu and a minimise button, no maximise button.
constexpr DWORD FormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// Painted on the main window instead of given windows of their own. A group box only frames
// its buttons, which are the main window's own children: a window under them would have to
// paint the main window's background too.
bool IsPainted(ControlKind kind) {
    return kind == ControlKind::Bevel || kind == ControlKind::DrawEdge ||
           kind == ControlKind::GroupBox;
}

constexpr int CaptionIndent = 8;  // pixels from the group box's left edge to its caption's gap
constexpr int CaptionPadding = 2; // pixels of gap on either side of the caption

// Sent before WM_DPICHANGED to a per-monitor (v2) window (Windows 10 1703; the headers name it
// only for that version): the outer size the window wants at the new DPI.
constexpr UINT WmGetDpiScaledSize = 0x02E4;

// An etched rectangle with the caption set into its top line; the caption's indent and gap at
// the window's DPI.
void PaintGroupBox(HDC dc, const RECT& box, std::wstring_view caption, HFONT font,
                   COLORREF textColour, const DpiScale& scale) {
    const HGDIOBJ formerFont = ::SelectObject(dc, font);
    SIZE text{};
    ::GetTextExtentPoint32W(dc, caption.data(), static_cast<int>(caption.size()), &text);
    RECT frame = box;
    frame.top += text.cy / 2;
    ::DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (!caption.empty()) {
        const int indent = scale.Pixels(CaptionIndent);
        const int padding = scale.Pixels(CaptionPadding);
        const RECT gap{box.left + indent, box.top, box.left + indent + text.cx + 2 * padding,
                       box.top + text.cy};
        ::FillRect(dc, &gap, ::GetSysColorBrush(COLOR_BTNFACE));
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, textColour);
        ::TextOutW(dc, gap.left + padding, gap.top, caption.data(),
                   static_cast<int>(caption.size()));
    }
    ::SelectObject(dc, formerFont);
}

HWND CreateFormWindow(HINSTANCE instance, WNDPROC procedure, void* owner) {
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = procedure;
    form.hInstance = instance;
    form.hIcon = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(ProgramIcon),
                                                 IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    form.hIconSm = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(ProgramIcon),
                                                   IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                                   ::GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    form.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    form.lpszClassName = FormClass;
    ::RegisterClassExW(&form);

    // Sized once it knows its monitor's DPI.
    return ::CreateWindowExW(0, FormClass, Wide(form::FormCaption).c_str(), FormStyle,
                             CW_USEDEFAULT, CW_USEDEFAULT, form::ClientWidth, form::ClientHeight,
                             nullptr, nullptr, instance, owner);
}

// The size of a caption in the control's font: a label that takes its caption's size.
SIZE CaptionSize(HWND control) {
    const int length = ::GetWindowTextLengthW(control);
    std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
    ::GetWindowTextW(control, caption.data(), length + 1);
    const HDC dc = ::GetDC(control);
    const HGDIOBJ former =
        ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    ::GetTextExtentPoint32W(dc, caption.c_str(), length, &size);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    size.cy = metrics.tmHeight;
    ::SelectObject(dc, former);
    ::ReleaseDC(control, dc);
    return size;
}


} // namespace

MainWindow::MainWindow(HINSTANCE instance)
    : Instance(instance), Window(CreateFormWindow(instance, &MainWindow::Procedure, this)),
      Scale(DpiOf(Window)), Timer1(Window), Dialogs(Window) {
    const SIZE frame = FrameAt(Scale.Dpi());
    ::SetWindowPos(Window, nullptr, 0, 0, frame.cx, frame.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Icons.Set(Window, Instance, Scale);
    Form1 = std::make_unique<form::TForm1>(CreateControls(), Dialogs, Regional);
    ::DragAcceptFiles(Window, TRUE);
    const HWND focus = ::GetFocus();
    // Else the first field of the walk, where the user starts typing.
    LastFocus = ::IsChild(Window, focus) ? focus : Named(form::TabOrder().front())->Handle();
}

MainWindow::~MainWindow() {
    if (::IsWindow(Window)) {
        ::DestroyWindow(Window);
    }
}

const form::ControlIndex& MainWindow::CreateControls() {
    INITCOMMONCONTROLSEX common{sizeof common, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&common);
    PanelControl::RegisterWindowClass(Instance);
    PaintBox::RegisterWindowClass(Instance); // the picture of the point on its sheet

    for (const form::ControlLayout& layout : form::FormControls()) {
        std::unique_ptr<NativeControl> control;
        if (!IsPainted(layout.Kind)) {
            NativeControl* parent =
                layout.Parent == form::FormName ? nullptr : Named(layout.Parent);
            const bool inPanel = dynamic_cast<PanelControl*>(parent) != nullptr;
            control = CreateControl(layout, PlaceOf(layout), inPanel ? parent->Handle() : Window);
            StyleControl(*control, layout);
            if (auto* formControl = dynamic_cast<form::Control*>(control.get())) {
                FormControls.Add(layout.Name, *formControl);
            }
        }
        Controls.push_back({&layout, std::move(control)});
    }
    GroupRadioButtons();
    StackLikeTheLayout();
    FormControls.Add(form::TimerName, Timer1);
    std::vector<NativeControl*> tabStops;
    for (const std::string_view name : form::TabOrder()) {
        tabStops.push_back(Named(name));
    }
    Keyboard = KeyboardWalk(std::move(tabStops));

    Tips = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, Window, nullptr, Instance, nullptr);
    // A hint's lines break only where its text breaks them (the export's hint names a file).
    ::SendMessageW(Tips, TTM_SETMAXTIPWIDTH, 0, SHRT_MAX);
    for (const Made& made : Controls) {
        if (!made.Layout->Hint.empty()) {
            made.Control->SetHint(Tips, Window, Wide(made.Layout->Hint));
        }
    }
    // Focus rectangles always, not only once the keyboard has been used.
    ::SendMessageW(Window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    return FormControls;
}

std::unique_ptr<NativeControl> MainWindow::CreateControl(const form::ControlLayout& layout,
                                                         const RECT& place, HWND parent) {
    const std::wstring caption = Wide(layout.Caption);
    switch (layout.Kind) {
    case ControlKind::RadioButton:
        return std::make_unique<RadioButton>(caption, place, parent);
    case ControlKind::Label:
        return std::make_unique<CaptionLabel>(caption, place, parent, !layout.Hint.empty());
    case ControlKind::EditField:
    case ControlKind::ReadOnlyField:
        return std::make_unique<TextField>(place, parent,
                                           layout.Kind == ControlKind::ReadOnlyField);
    case ControlKind::Button:
    case ControlKind::ColourButton:
        return std::make_unique<PushButton>(caption, place, parent,
                                            layout.Kind == ControlKind::ColourButton);
    case ControlKind::ListBox:
        return std::make_unique<LineList>(place, parent, (layout.State & form::NoScrollBar) == 0);
    case ControlKind::Panel:
        return std::make_unique<PanelControl>(place, parent);
    case ControlKind::ProgressBar:
        return std::make_unique<ProgressBar>(place, parent);
    // --- The picture of the point on its sheet.
    case ControlKind::PaintBox:
        return std::make_unique<PaintBox>(place, parent);
    // --- end of the picture.
    case ControlKind::GroupBox:
    case ControlKind::Bevel:
    case ControlKind::DrawEdge:
        break;
    }
    return nullptr;
}

void MainWindow::StyleControl(NativeControl& control, const form::ControlLayout& layout) {
    const HWND handle = control.Handle();
    if (layout.Pixels != 0) {
        control.SetTextColour(layout.Text);
    }
    if (layout.HasBackground) {
        control.SetBackground(layout.Background);
    }
    FitControl(control, layout);
    if (layout.State & form::Checked) {
        ::SendMessageW(handle, BM_SETCHECK, BST_CHECKED, 0);
    }
    if (layout.State & form::Disabled) {
        ::EnableWindow(handle, FALSE);
    }
    if ((layout.State & form::Hidden) == 0) {
        ::ShowWindow(handle, SW_SHOWNA);
    }
}

// A control of AutoSize takes its caption's size in its font, which is the one of the DPI. A
// label is one line, and a text's width does not scale exactly with its font: where the caption
// needs more room at this DPI than the label's width scales to, the label grows to it, so that
// the system does not wrap the caption's last word out of sight.
void MainWindow::FitControl(NativeControl& control, const form::ControlLayout& layout) {
    const HWND handle = control.Handle();
    if (layout.Pixels != 0) {
        control.SetFont(Fonts.Get(layout.Face, Scale.Pixels(layout.Pixels), layout.Bold));
    }
    const RECT place = PlaceOf(layout);
    SIZE size{place.right - place.left, place.bottom - place.top};
    const bool label = layout.Kind == ControlKind::Label;
    if (layout.Width == form::AutoSize || layout.Height == form::AutoSize || label) {
        const SIZE caption = CaptionSize(handle);
        if (layout.Width == form::AutoSize) {
            size.cx = caption.cx;
        } else if (label) {
            size.cx = std::max(size.cx, caption.cx);
        }
        if (layout.Height == form::AutoSize) {
            size.cy = caption.cy;
        }
    }
    ::SetWindowPos(handle, nullptr, place.left, place.top, size.cx, size.cy,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    // The picture of the point on its sheet is drawn at the layout's DPI too.
    if (auto* picture = dynamic_cast<PaintBox*>(&control)) {
        picture->SetDpi(Scale.Dpi());
    }
}

SIZE MainWindow::FrameAt(int dpi) const {
    const DpiScale scale(dpi);
    return FrameSize({scale.Pixels(form::ClientWidth), scale.Pixels(form::ClientHeight)}, FormStyle,
                     dpi);
}

// The window has been given the size of the new DPI (FrameAt); its contents follow.
void MainWindow::ScaleTo(int dpi) {
    Scale = DpiScale(dpi);
    Icons.Set(Window, Instance, Scale);
    for (const Made& made : Controls) {
        if (made.Control) {
            FitControl(*made.Control, *made.Layout);
        }
    }
    if (WindowTips != nullptr) {
        TOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = Window;
        tool.uId = 0;
        ::GetClientRect(Window, &tool.rect);
        ::SendMessageW(WindowTips, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    ::RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// A group is the buttons of one parent in the layout.
void MainWindow::GroupRadioButtons() {
    for (const Made& made : Controls) {
        auto* button = dynamic_cast<RadioButton*>(made.Control.get());
        if (button == nullptr) {
            continue;
        }
        for (const Made& other : Controls) {
            if (other.Layout->Parent == made.Layout->Parent) {
                if (auto* member = dynamic_cast<RadioButton*>(other.Control.get())) {
                    button->Group.push_back(member);
                }
            }
        }
    }
}

// Each control over the ones before it in the layout, as the window was designed.
void MainWindow::StackLikeTheLayout() {
    for (const Made& made : Controls) {
        if (made.Control) {
            ::SetWindowPos(made.Control->Handle(), HWND_TOP, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
}

// A tooltip window of its own, so that it can be silenced over the controls without the
// controls' hints.
void MainWindow::SetWindowHint(std::wstring_view text) {
    WindowHint = text;
    if (WindowTips == nullptr) {
        WindowTips = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                       WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Window, nullptr,
                                       Instance, nullptr);
    }
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = Window;
    tool.uId = 0;
    ::GetClientRect(Window, &tool.rect);
    tool.lpszText = WindowHint.data();
    ::SendMessageW(WindowTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The window's hint speaks only over the window itself (its bevels, group boxes and labels),
// not over a field, a list or a button the mouse has moved on to.
void MainWindow::FollowMouseForHint(const MSG& message) {
    if (WindowTips == nullptr || message.message != WM_MOUSEMOVE) {
        return;
    }
    const bool overWindow = message.hwnd == Window;
    if (overWindow != WindowHintActive) {
        WindowHintActive = overWindow;
        ::SendMessageW(WindowTips, TTM_ACTIVATE, overWindow ? TRUE : FALSE, 0);
    }
}

void MainWindow::ShowCentred(int showCommand) {
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT frame{};
    ::GetWindowRect(Window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    ::SetWindowPos(Window, nullptr, work.left + (work.right - work.left - width) / 2,
                   work.top + (work.bottom - work.top - height) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER);
    ::ShowWindow(Window, showCommand);
    ::UpdateWindow(Window);
}

int MainWindow::RunMessageLoop() {
    MSG message{};
    for (;;) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            return static_cast<int>(message.wParam);
        }
        if (got == -1) {
            return 1;
        }
        FollowMouseForHint(message);
        if (!Keyboard.HandleKey(message, Window)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        self->Window = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return ::DefWindowProcW(window, message, w, l);
    }
    // Nothing may unwind through the system's frames; the form's handlers catch their own.
    try {
        return self->OnMessage(message, w, l);
    } catch (const std::exception& failure) {
        ::MessageBoxW(window, Wide(failure.what()).c_str(), L"DIRUDEVIVUDA", MB_OK | MB_ICONERROR);
    } catch (...) {
        ::MessageBoxW(window, L"Unknown failure", L"DIRUDEVIVUDA", MB_OK | MB_ICONERROR);
    }
    return 0;
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
        if (NativeControl* control = NativeControl::Of(reinterpret_cast<HWND>(l))) {
            control->Command(HIWORD(w));
            return 0;
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        if (NativeControl* control = NativeControl::Of(reinterpret_cast<HWND>(l))) {
            return reinterpret_cast<LRESULT>(control->Colours(reinterpret_cast<HDC>(w)));
        }
        break;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        if (NativeControl* control = NativeControl::Of(item.hwndItem)) {
            control->Draw(item);
            return TRUE;
        }
        break;
    }
    case WM_PAINT:
        Paint();
        return 0;
    case WM_TIMER:
        if (w == PollTimer::Identifier) {
            Timer1.Tick();
            return 0;
        }
        break;
    case WM_DROPFILES:
        DropFiles(reinterpret_cast<HDROP>(w));
        return 0;
    // The focus comes back to the control that had it when the window was left.
    case WM_ACTIVATE:
        if (LOWORD(w) == WA_INACTIVE) {
            const HWND focus = ::GetFocus();
            if (::IsChild(Window, focus)) {
                LastFocus = focus;
            }
        } else if (LastFocus != nullptr && ::IsWindow(LastFocus)) {
            ::SetFocus(LastFocus);
        }
        return 0;
    case WM_SETFOCUS:
        if (LastFocus != nullptr && ::IsWindow(LastFocus)) {
            ::SetFocus(LastFocus);
        }
        return 0;
    case WmGetDpiScaledSize:
        *reinterpret_cast<SIZE*>(l) = FrameAt(LOWORD(w));
        return TRUE;
    // Moved to a monitor of another DPI: the system suggests the place and size (the one of
    // WmGetDpiScaledSize where it asked), the controls and fonts follow.
    case WM_DPICHANGED: {
        const RECT& suggested = *reinterpret_cast<const RECT*>(l);
        ::SetWindowPos(Window, nullptr, suggested.left, suggested.top,
                       suggested.right - suggested.left, suggested.bottom - suggested.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        ScaleTo(HIWORD(w));
        return 0;
    }
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return ::DefWindowProcW(Window, message, w, l);
}

// The group boxes, the bevels lowered by one pixel, the separator's raised inner edge; in the
// layout's order, each over the ones before it.
void MainWindow::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(Window, &paint);
    for (const Made& made : Controls) {
        const form::ControlLayout& layout = *made.Layout;
        RECT place = PlaceOf(layout);
        if (layout.Kind == ControlKind::GroupBox) {
            PaintGroupBox(dc, place, Wide(layout.Caption),
                          Fonts.Get(layout.Face, Scale.Pixels(layout.Pixels), layout.Bold),
                          ToColorRef(layout.Text), Scale);
        } else if (layout.Kind == ControlKind::Bevel) {
            ::DrawEdge(dc, &place, BDR_SUNKENOUTER, BF_RECT);
        } else if (layout.Kind == ControlKind::DrawEdge) {
            ::DrawEdge(dc, &place, BDR_RAISEDINNER, BF_RECT);
        }
    }
    ::EndPaint(Window, &paint);
}

void MainWindow::DropFiles(HDROP drop) {
    const UINT length = ::DragQueryFileW(drop, 0, nullptr, 0);
    std::wstring name(static_cast<std::size_t>(length) + 1, L'\0');
    const UINT got = ::DragQueryFileW(drop, 0, name.data(), length + 1);
    ::DragFinish(drop);
    if (got > 0) {
        name.resize(got);
        Form1->FormDragDrop(Utf8(name));
    }
}

NativeControl* MainWindow::Named(std::string_view name) const {
    for (const Made& made : Controls) {
        if (made.Layout->Name == name) {
            return made.Control.get();
        }
    }
    return nullptr;
}

// Relative to the window that holds the control: the main window, or a panel. A control in a
// group box is placed on the main window, offset by the box (and the box by its own). At the
// window's DPI.
RECT MainWindow::PlaceOf(const form::ControlLayout& layout) const {
    int left = layout.Left;
    int top = layout.Top;
    std::string_view parent = layout.Parent;
    while (parent != form::FormName) {
        const form::ControlLayout* above = nullptr;
        for (const form::ControlLayout& candidate : form::FormControls()) {
            if (candidate.Name == parent) {
                above = &candidate;
            }
        }
        if (above == nullptr || above->Kind == ControlKind::Panel) {
            break;
        }
        left += above->Left;
        top += above->Top;
        parent = above->Parent;
    }
    const int width = layout.Width == form::AutoSize ? 0 : layout.Width;
    const int height = layout.Height == form::AutoSize ? 0 : layout.Height;
    return Scale.Place(RECT{left, top, left + width, top + height});
}

} // namespace trmap::win32
