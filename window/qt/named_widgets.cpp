/*
 * Fills a table of typed pointers to the window's controls by searching its children by object
 * name; a missing or wrongly typed one throws at once instead of leaving a null pointer.
 */
#include "window/qt/named_widgets.h"

#include "support/program_error.h"
#include "window/qt/utf8_text.h"

#include <QWidget>

#include <string>

namespace trmap::qt {

template <class Widget> Widget* NamedChild(const QWidget& window, std::string_view name) {
    auto* widget = window.findChild<Widget*>(FromUtf8(name));
    if (widget == nullptr) {
        throw support::ProgramError("the window has no widget " + std::string(name) +
                                    " of its class");
    }
    return widget;
}

template QWidget* NamedChild<QWidget>(const QWidget&, std::string_view);

void NamedWidgets::FindIn(const QWidget& window) {
// Each row becomes one assignment, and #Name makes the member's own name the string searched for.
#define CONTROL(Name, Kind, ...)                                                                   \
    Name = NamedChild<WidgetClassOf<form::ControlKind::Kind>>(window, #Name);
#define FRAME CONTROL
#include "window/form/form_controls.def"
#undef CONTROL
#undef FRAME
}

} // namespace trmap::qt
