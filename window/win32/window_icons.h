#pragma once
// The program's icon on its window: resource 1 (packaging/windows/dirudevivuda.ico), loaded at
// the sizes the window shows at its DPI, big (Alt+Tab, 32 px at 96 DPI) and small (the caption
// and the task bar, 16 px), so that the system picks an image of the icon instead of scaling one.
#include "window/win32/dpi_scale.h"

#include <windows.h>

namespace trmap::win32 {

inline constexpr int ProgramIcon = 1;

class WindowIcons {
public:
    WindowIcons() = default;
    ~WindowIcons();
    WindowIcons(const WindowIcons&) = delete;
    WindowIcons& operator=(const WindowIcons&) = delete;

    // Gives the window the icon at the sizes of `scale`, in place of the ones it had.
    void Set(HWND window, HINSTANCE instance, const DpiScale& scale);

private:
    void Release();

    HICON Big = nullptr;
    HICON Small = nullptr;
};

} // namespace trmap::win32
