#pragma once
// The form's timer as a timer of the main window: WM_TIMER with its identifier reaches the
// window's procedure, which runs Tick.
#include "window/form/controls.h"

#include <windows.h>

namespace trmap::win32 {

class PollTimer : public form::Timer {
public:
    // The identifier of WM_TIMER's wParam.
    static constexpr UINT_PTR Identifier = 1;

    explicit PollTimer(HWND owner) : Owner(owner) {}
    ~PollTimer() override { Stop(); }
    PollTimer(const PollTimer&) = delete;
    PollTimer& operator=(const PollTimer&) = delete;

    void Start(int milliseconds) override;
    void Stop() override;
    void Tick();

private:
    HWND Owner;
};

} // namespace trmap::win32
