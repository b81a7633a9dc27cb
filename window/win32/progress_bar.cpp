/*
 * Shows progress in thousandths on the common controls' bar: its range is 0 to 1000, so 255 fills
 * 25.5 per cent.
 */
#include "window/win32/progress_bar.h"

#include <commctrl.h>

namespace trmap::win32 {

ProgressBar::ProgressBar(const RECT& place, HWND parent)
    : BoundControl(PROGRESS_CLASSW, PBS_SMOOTH, 0, {}, place, parent) {
    ::SendMessageW(Window, PBM_SETRANGE32, 0, 1000);
}

void ProgressBar::SetPosition(int perMille) {
    ::SendMessageW(Window, PBM_SETPOS, static_cast<WPARAM>(perMille), 0);
}

} // namespace trmap::win32
