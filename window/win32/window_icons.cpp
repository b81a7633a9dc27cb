/*
 * Loads the icon at two DPI-scaled sizes, gives both to a window and owns the handles until the
 * next Set or destruction.
 */
#include "window/win32/window_icons.h"

#include <initializer_list>

namespace trmap::win32 {

namespace {

constexpr int BigIconPixels = 32;
constexpr int SmallIconPixels = 16;

// Without LR_SHARED the caller owns the icon and must destroy it.
HICON LoadProgramIcon(HINSTANCE instance, int pixels) {
    return static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(ProgramIcon), IMAGE_ICON,
                                           pixels, pixels, LR_DEFAULTCOLOR));
}

} // namespace

WindowIcons::~WindowIcons() {
    Release();
}

void WindowIcons::Set(HWND window, HINSTANCE instance, const DpiScale& scale) {
    const HICON big = LoadProgramIcon(instance, scale.Pixels(BigIconPixels));
    const HICON small = LoadProgramIcon(instance, scale.Pixels(SmallIconPixels));
    ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    // The window has its new icons by now, so the old ones can go.
    Release();
    Big = big;
    Small = small;
}

// The fields keep the destroyed handles, so Set overwrites them at once.
void WindowIcons::Release() {
    for (const HICON icon : {Big, Small}) {
        if (icon != nullptr) {
            ::DestroyIcon(icon);
        }
    }
}

} // namespace trmap::win32
