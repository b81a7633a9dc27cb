#pragma once
// The form's controls by their designer names: a reference to each control of the layout that
// the form works with (every row of form_controls.def but the frames), of the form's own kind
// for it, found in the controls a toolkit made, and the timer.
#include "window/form/controls.h"
#include "window/form/form_layout.h"

#include <string_view>

namespace trmap::form {

// The control the form sees for a kind of the layout.
template <ControlKind Kind> struct FormClass;
template <> struct FormClass<ControlKind::RadioButton> { using Type = RadioButton; };
template <> struct FormClass<ControlKind::Label> { using Type = Caption; };
template <> struct FormClass<ControlKind::EditField> { using Type = TextField; };
template <> struct FormClass<ControlKind::ReadOnlyField> { using Type = TextField; };
template <> struct FormClass<ControlKind::Button> { using Type = Button; };
template <> struct FormClass<ControlKind::ColourButton> { using Type = Button; };
template <> struct FormClass<ControlKind::ListBox> { using Type = LineList; };
template <> struct FormClass<ControlKind::Panel> { using Type = Panel; };
template <> struct FormClass<ControlKind::ProgressBar> { using Type = ProgressBar; };
template <> struct FormClass<ControlKind::PaintBox> { using Type = PaintBox; };

template <ControlKind Kind> using FormClassOf = typename FormClass<Kind>::Type;

// The timer, which the window has beside its controls.
inline constexpr std::string_view TimerName = "Timer1";

struct NamedControls {
    // Every control is looked up in `controls`, which must outlive this; a control missing or of
    // another kind is a fault of the program.
    explicit NamedControls(const ControlIndex& controls);

#define CONTROL(Name, Kind, ...) FormClassOf<ControlKind::Kind>& Name;
#define FRAME(...)
#include "window/form/form_controls.def"
#undef CONTROL
#undef FRAME
    Timer& Timer1; // polls a file conversion while it runs
};

} // namespace trmap::form
