/*
 * Passes each timeout on to OnTimer if a handler is set at that moment.
 */
#include "window/qt/poll_timer.h"

namespace trmap::qt {

PollTimer::PollTimer() {
    QObject::connect(&Clock, &QTimer::timeout, [this] {
        if (OnTimer) {
            OnTimer();
        }
    });
}

} // namespace trmap::qt
