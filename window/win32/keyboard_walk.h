#pragma once
// The keyboard's walk through the main window's controls, which the window's message loop does
// itself (the window is no dialog box): Tab and Shift+Tab through the tab stops, a radio group
// as one stop at its checked button; the arrow keys within a radio group, selecting as a click
// does; Enter on a push button presses it.
#include "window/win32/buttons.h"
#include "window/win32/native_control.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace trmap::win32 {

class KeyboardWalk {
public:
    // `tabStops` in the order Tab visits them; hidden and disabled ones are passed by.
    KeyboardWalk() = default;
    explicit KeyboardWalk(std::vector<NativeControl*> tabStops) : TabStops(std::move(tabStops)) {}

    // A key pressed in a control of `window`; true when it was taken here.
    bool HandleKey(const MSG& message, HWND window) const;

private:
    void FocusNextTabStop(bool backwards) const;
    static void FocusNextInGroup(const RadioButton& from, bool backwards);

    std::vector<NativeControl*> TabStops;
};

} // namespace trmap::win32
