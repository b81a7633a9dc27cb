#pragma once
// The main window on the Windows API: the controls of the form's layout made as native controls,
// the bevels and the raised edge painted on the window itself, the hints, the keyboard's walk
// through the controls, and the form, TForm1, working on them. The layout is scaled to the DPI
// of the window's monitor, when the window is made and whenever it moves to a monitor of
// another DPI.
#include "window/form/controls.h"
#include "window/form/form_layout.h"
#include "window/form/tform1.h"
#include "window/win32/buttons.h"
#include "window/win32/dpi_scale.h"
#include "window/win32/fonts.h"
#include "window/win32/keyboard_walk.h"
#include "window/win32/modal_dialogs.h"
#include "window/win32/native_control.h"
#include "window/win32/poll_timer.h"
#include "window/win32/window_icons.h"

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trmap::win32 {

class MainWindow {
public:
    explicit MainWindow(HINSTANCE instance);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return Window; }
    // The hint shown while the mouse rests on the window itself, off its controls.
    void SetWindowHint(std::wstring_view text);
    // Shows the window centred on the work area of the screen.
    void ShowCentred(int showCommand);
    // Runs until the window is closed; the program's exit code.
    int RunMessageLoop();

private:
    struct Made {
        const form::ControlLayout* Layout;
        std::unique_ptr<NativeControl> Control; // none for what is painted on the window
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT OnMessage(UINT message, WPARAM w, LPARAM l);

    const form::ControlIndex& CreateControls();
    std::unique_ptr<NativeControl> CreateControl(const form::ControlLayout& layout,
                                                 const RECT& place, HWND parent);
    void StyleControl(NativeControl& control, const form::ControlLayout& layout);
    // The control's font and place at the window's DPI.
    void FitControl(NativeControl& control, const form::ControlLayout& layout);
    // The window's client area, icon and every control at `dpi`.
    void ScaleTo(int dpi);
    SIZE FrameAt(int dpi) const;
    void GroupRadioButtons();
    void StackLikeTheLayout();
    void Paint();
    // A file dropped from Explorer: the first one, for the form.
    void DropFiles(HDROP drop);
    // Silences the window's hint while the mouse is over one of its controls.
    void FollowMouseForHint(const MSG& message);

    NativeControl* Named(std::string_view name) const;
    RECT PlaceOf(const form::ControlLayout& layout) const;

    HINSTANCE Instance;
    HWND Window;
    DpiScale Scale;
    WindowIcons Icons;
    HWND Tips = nullptr;
    HWND WindowTips = nullptr; // the window's own hint
    bool WindowHintActive = true;
    HWND LastFocus = nullptr;
    std::wstring WindowHint;
    FontSet Fonts;
    std::vector<Made> Controls;
    KeyboardWalk Keyboard;
    PollTimer Timer1;
    form::ControlIndex FormControls;
    ModalDialogs Dialogs;
    LocaleSettings Regional;

public:
    // The form; created last, on the controls above.
    std::unique_ptr<form::TForm1> Form1;
};

} // namespace trmap::win32
