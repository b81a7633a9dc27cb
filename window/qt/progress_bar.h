#pragma once
// The form's progress bar as Qt's: 0 to 1000, without a percentage written over it, as the
// system's bar of the window's look shows none.
#include "window/form/controls.h"
#include "window/qt/bound_control.h"

#include <QProgressBar>

namespace trmap::qt {

class ProgressBar : public BoundControl<QProgressBar, form::ProgressBar> {
public:
    explicit ProgressBar(QWidget* parent);

    void SetPosition(int perMille) override { setValue(perMille); }
};

} // namespace trmap::qt
