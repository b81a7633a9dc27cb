#pragma once
// A label, one line of text in its font and colour, whose caption the form may set.
#include "window/form/controls.h"
#include "window/qt/bound_control.h"
#include "window/qt/utf8_text.h"

#include <QLabel>

namespace trmap::qt {

class CaptionLabel : public BoundControl<QLabel, form::Caption> {
public:
    CaptionLabel(const QString& caption, QWidget* parent) : BoundControl(parent) {
        setText(caption);
    }

    void SetCaption(std::string_view utf8) override { setText(FromUtf8(utf8)); }
};

} // namespace trmap::qt
