#pragma once
// The window's widgets by their designer names: a pointer to each control of the layout
// (every row of form_controls.def, frames too), of the Qt class made for its kind, for the code
// and the tests that work on the widgets themselves.
#include "window/form/form_layout.h"
#include "window/qt/caption_label.h"
#include "window/qt/command_button.h"
#include "window/qt/edge_separator.h"
#include "window/qt/entry_field.h"
#include "window/qt/etched_group_box.h"
#include "window/qt/frames.h"
#include "window/qt/line_list.h"
#include "window/qt/paint_box.h"
#include "window/qt/progress_bar.h"
#include "window/qt/switch_button.h"

class QWidget;

namespace trmap::qt {

// The widget made for a kind of the layout.
template <form::ControlKind Kind> struct WidgetClass;
template <> struct WidgetClass<form::ControlKind::GroupBox> { using Type = EtchedGroupBox; };
template <> struct WidgetClass<form::ControlKind::RadioButton> { using Type = SwitchButton; };
template <> struct WidgetClass<form::ControlKind::Label> { using Type = CaptionLabel; };
template <> struct WidgetClass<form::ControlKind::EditField> { using Type = EntryField; };
template <> struct WidgetClass<form::ControlKind::ReadOnlyField> { using Type = EntryField; };
template <> struct WidgetClass<form::ControlKind::Button> { using Type = CommandButton; };
template <> struct WidgetClass<form::ControlKind::ColourButton> { using Type = CommandButton; };
template <> struct WidgetClass<form::ControlKind::ListBox> { using Type = LineList; };
template <> struct WidgetClass<form::ControlKind::Panel> { using Type = LoweredPanel; };
template <> struct WidgetClass<form::ControlKind::Bevel> { using Type = BevelFrame; };
template <> struct WidgetClass<form::ControlKind::DrawEdge> { using Type = EdgeSeparator; };
template <> struct WidgetClass<form::ControlKind::ProgressBar> { using Type = ProgressBar; };
template <> struct WidgetClass<form::ControlKind::PaintBox> { using Type = PaintBox; };

template <form::ControlKind Kind> using WidgetClassOf = typename WidgetClass<Kind>::Type;

struct NamedWidgets {
    // Finds every control of the layout among the children of `window`, which must have made
    // them all; a control missing or of another class is a fault of the program.
    void FindIn(const QWidget& window);

#define CONTROL(Name, Kind, ...) WidgetClassOf<form::ControlKind::Kind>* Name = nullptr;
#define FRAME CONTROL
#include "window/form/form_controls.def"
#undef CONTROL
#undef FRAME
};

// The child of `window` of that name and class; a fault of the program when there is none.
template <class Widget> Widget* NamedChild(const QWidget& window, std::string_view name);

} // namespace trmap::qt
