#include "window/win32/poll_timer.h"

namespace trmap::win32 {

void PollTimer::Start(int milliseconds) {
    ::SetTimer(Owner, Identifier, static_cast<UINT>(milliseconds), nullptr);
}

// A window already destroyed has no timers left: KillTimer then fails, harmlessly.
void PollTimer::Stop() {
    ::KillTimer(Owner, Identifier);
}

void PollTimer::Tick() {
    if (OnTimer) {
        OnTimer();
    }
}

} // namespace trmap::win32
