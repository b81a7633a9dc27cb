#include "window/win32/dpi_scale.h"

namespace trmap::win32 {

namespace {

// A function of user32.dll that older systems (and older Wine) lack: nullptr there. The
// program is built for Windows 7, whose user32 has neither of the DPI functions used here.
template <class Function> Function* SystemFunction(const char* name) {
    const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    const FARPROC found = user32 == nullptr ? nullptr : ::GetProcAddress(user32, name);
    // Through void (*)(), which converts to any function pointer type without a warning.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(found));
}

using GetDpiForWindowFunction = UINT WINAPI(HWND);
using AdjustWindowRectExForDpiFunction = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);

} // namespace

int DpiOf(HWND window) {
    if (auto* getDpi = SystemFunction<GetDpiForWindowFunction>("GetDpiForWindow")) {
        if (const UINT dpi = getDpi(window); dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : DesignDpi;
}

SIZE FrameSize(SIZE client, DWORD style, int dpi) {
    RECT frame{0, 0, client.cx, client.cy};
    auto* adjust = SystemFunction<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    if (adjust == nullptr || !adjust(&frame, style, FALSE, 0, static_cast<UINT>(dpi))) {
        ::AdjustWindowRectEx(&frame, style, FALSE, 0);
    }
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

} // namespace trmap::win32
