// The Windows window moved between monitors of other DPIs: the system asks for the window's
// size at the new DPI and then sends WM_DPICHANGED, after which every control is placed and
// lettered at that DPI, and back at 96 DPI exactly where it was made.
#include "window/win32/dpi_scale.h"
#include "window/win32/main_window.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

namespace {

using trmap::win32::DpiScale;

constexpr UINT WmGetDpiScaledSize = 0x02E4;

struct ControlPlace {
    RECT Place; // in its parent's client area
    LONG FontHeight;
    bool operator==(const ControlPlace& other) const {
        return ::EqualRect(&Place, &other.Place) && FontHeight == other.FontHeight;
    }
};

std::vector<ControlPlace> ControlPlaces(HWND window) {
    std::vector<ControlPlace> places;
    ::EnumChildWindows(
        window,
        [](HWND control, LPARAM found) {
            ControlPlace place{};
            ::GetWindowRect(control, &place.Place);
            ::MapWindowPoints(nullptr, ::GetParent(control),
                              reinterpret_cast<POINT*>(&place.Place), 2);
            LOGFONTW font{};
            if (const auto handle = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0))) {
                ::GetObjectW(handle, sizeof font, &font);
            }
            place.FontHeight = font.lfHeight;
            reinterpret_cast<std::vector<ControlPlace>*>(found)->push_back(place);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&places));
    return places;
}

// What the system does when the window comes onto a monitor of `dpi`.
void MoveToDpi(HWND window, int dpi) {
    SIZE size{};
    ASSERT_TRUE(::SendMessageW(window, WmGetDpiScaledSize, MAKEWPARAM(dpi, dpi),
                               reinterpret_cast<LPARAM>(&size)));
    RECT suggested{0, 0, size.cx, size.cy};
    ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&suggested));
}

TEST(MainWindowDpi, FollowsTheMonitorAndComesBackPixelForPixel) {
    trmap::win32::MainWindow window(::GetModuleHandleW(nullptr));
    const HWND form = window.Handle();
    if (!::IsWindow(form)) {
        // Wine without an X display makes no windows; tools/test-windows-installer runs this
        // suite on one.
        GTEST_SKIP() << "no display to make the window on";
    }
    MoveToDpi(form, 96);
    const std::vector<ControlPlace> at96 = ControlPlaces(form);
    ASSERT_FALSE(at96.empty());

    MoveToDpi(form, 144);
    const DpiScale scale(144);
    // VÝPOČET, designed at 283, 253; 75 x 25, in the window's font of 11 px.
    const HWND compute = ::FindWindowExW(form, nullptr, L"BUTTON", L"V\u00DDPO\u010CET");
    ASSERT_NE(compute, nullptr);
    RECT place{};
    ::GetWindowRect(compute, &place);
    ::MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&place), 2);
    const RECT expected = scale.Place({283, 253, 283 + 75, 253 + 25});
    EXPECT_TRUE(::EqualRect(&place, &expected))
        << place.left << ", " << place.top << "; " << place.right << ", " << place.bottom;
    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(compute, WM_GETFONT, 0, 0)), sizeof font,
                 &font);
    EXPECT_EQ(font.lfHeight, -scale.Pixels(11));

    MoveToDpi(form, 96);
    EXPECT_TRUE(ControlPlaces(form) == at96);
}

} // namespace
