#pragma once
// The form's progress bar as the common controls' one, 0 to 1000, filled smoothly.
#include "window/win32/native_control.h"

namespace trmap::win32 {

class ProgressBar : public BoundControl<form::ProgressBar> {
public:
    ProgressBar(const RECT& place, HWND parent);

    void SetPosition(int perMille) override;
};

} // namespace trmap::win32
