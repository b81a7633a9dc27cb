#pragma once
// The window's layout is drawn in pixels at 96 dots per inch, Windows' 100 %. On a monitor of
// another DPI every place, size and font height of it is that many pixels times DPI / 96, so
// that the window keeps its proportions and its text stays sharp (the system does not stretch
// the window of a program that says in its manifest that it scales itself).
#include <windows.h>

namespace trmap::win32 {

inline constexpr int DesignDpi = 96;

class DpiScale {
public:
    constexpr explicit DpiScale(int dpi = DesignDpi) : Dots(dpi) {}

    constexpr int Dpi() const { return Dots; }

    // Designed pixels at this DPI, to the nearest pixel, halves away from zero (as the
    // system's MulDiv rounds): 11 px at 144 DPI is 17 px (16.5), -3 px is -5 px (-4.5).
    constexpr int Pixels(int designed) const {
        const long long scaled = 2LL * designed * Dots;
        const long long half = scaled < 0 ? -DesignDpi : DesignDpi;
        return static_cast<int>((scaled + half) / (2LL * DesignDpi));
    }

    // A rectangle scaled by its edges, so that controls which meet at 96 DPI still meet.
    constexpr RECT Place(const RECT& designed) const {
        return RECT{Pixels(designed.left), Pixels(designed.top), Pixels(designed.right),
                    Pixels(designed.bottom)};
    }

private:
    int Dots;
};

// The DPI of the monitor the window is on (GetDpiForWindow, Windows 10 1607 and later); where
// the system lacks it, the screen's DPI; 96 for a program the system scales itself.
int DpiOf(HWND window);

// The outer size of a window of `style` whose client area is `client`, with the caption and
// borders of the given DPI (AdjustWindowRectExForDpi where the system has it).
SIZE FrameSize(SIZE client, DWORD style, int dpi);

} // namespace trmap::win32
