/*
 * Moves the focus by keyboard within the window. HandleKey returns true for a key it has consumed
 * and false for one it leaves to others. Tab walks TabStops, the arrows walk the Group of the
 * focused radio button, and Enter presses a focused push button. Both walks wrap round at the ends
 * and pass over hidden or disabled controls.
 */
#include "window/win32/keyboard_walk.h"

#include "window/win32/text_field.h"

#include <cstddef>

namespace trmap::win32 {

namespace {

bool IsDown(int key) {
    // The high-order bit of the state means down, so a held key reads as a negative number.
    return ::GetKeyState(key) < 0;
}

} // namespace

bool KeyboardWalk::HandleKey(const MSG& message, HWND window) const {
    if (message.message != WM_KEYDOWN || IsDown(VK_CONTROL) || IsDown(VK_MENU)) {
        return false;
    }
    const HWND focus = ::GetFocus();
    if (focus == nullptr || !::IsChild(window, focus)) {
        return false;
    }
    NativeControl* control = NativeControl::Of(focus);
    switch (message.wParam) {
    case VK_TAB:
        FocusNextTabStop(IsDown(VK_SHIFT));
        return true;
    // With the focus on a button, Enter presses it.
    case VK_RETURN:
        if (auto* button = dynamic_cast<PushButton*>(control)) {
            button->Press();
            return true;
        }
        return false;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (auto* button = dynamic_cast<RadioButton*>(control)) {
            FocusNextInGroup(*button, message.wParam == VK_LEFT || message.wParam == VK_UP);
            return true;
        }
        return false;
    default:
        return false;
    }
}

// A radio group is one stop, at its checked button.
void KeyboardWalk::FocusNextTabStop(bool backwards) const {
    const auto count = static_cast<std::ptrdiff_t>(TabStops.size());
    const HWND focus = ::GetFocus();
    // With the focus outside the list the walk starts just beyond one end: -1 leads forwards to
    // index 0, count leads backwards to count - 1.
    std::ptrdiff_t at = backwards ? count : -1;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (TabStops[static_cast<std::size_t>(i)]->Handle() == focus) {
            at = i;
        }
    }
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        // The remainder keeps the sign of a negative number, so count is added before the second
        // %: backwards from 0 among 5 stops, -1 % 5 is -1, and 4 % 5 is 4.
        const std::ptrdiff_t index = ((at + (backwards ? -step : step)) % count + count) % count;
        NativeControl* stop = TabStops[static_cast<std::size_t>(index)];
        const HWND handle = stop->Handle();
        if (!::IsWindowVisible(handle) || !::IsWindowEnabled(handle)) {
            continue;
        }
        if (const auto* button = dynamic_cast<const RadioButton*>(stop);
            button != nullptr && !button->Checked()) {
            continue;
        }
        ::SetFocus(handle);
        // Selects the whole content on arrival, so that typing replaces it.
        if (auto* field = dynamic_cast<TextField*>(stop)) {
            field->SelectAll();
        }
        return;
    }
}

// The arrow keys select the next button of the group, as a click does.
void KeyboardWalk::FocusNextInGroup(const RadioButton& from, bool backwards) {
    const auto& group = from.Group;
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    std::ptrdiff_t at = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (group[static_cast<std::size_t>(i)] == &from) {
            at = i;
        }
    }
    // Ends before count, so the walk does not come back to the starting button: when no other one
    // is visible and enabled, focus and check stay as they are.
    for (std::ptrdiff_t step = 1; step < count; ++step) {
        const std::ptrdiff_t index = ((at + (backwards ? -step : step)) % count + count) % count;
        RadioButton* next = group[static_cast<std::size_t>(index)];
        // The focus moves before the click, so that a handler run by the click can send it
        // elsewhere and have it stay there.
        if (::IsWindowEnabled(next->Handle()) && ::IsWindowVisible(next->Handle())) {
            ::SetFocus(next->Handle());
            ::SendMessageW(next->Handle(), BM_CLICK, 0, 0);
            return;
        }
    }
}

} // namespace trmap::win32
