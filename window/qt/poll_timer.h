#pragma once
// The form's timer as a QTimer of the window's thread.
#include "window/form/controls.h"

#include <QTimer>

namespace trmap::qt {

class PollTimer : public form::Timer {
public:
    PollTimer();

    void Start(int milliseconds) override { Clock.start(milliseconds); }
    void Stop() override { Clock.stop(); }

private:
    QTimer Clock;
};

} // namespace trmap::qt
