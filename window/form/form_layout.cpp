/*
 * Holds the window's layout as constant tables, generated by including form_controls.def twice
 * with different macros: first to check each row's kind at compile time, then to build the array.
 * The spans returned point into static arrays and stay valid for the whole run.
 */
#include "window/form/form_layout.h"

namespace trmap::form {

namespace {

using enum ControlKind;
using enum FontFace;

constexpr int Auto = AutoSize;

// A new frame kind must be added here, or its FRAME row fails to compile.
constexpr bool IsFrame(ControlKind kind) {
    return kind == GroupBox || kind == Bevel || kind == DrawEdge;
}

// A frame is drawn and nothing else: the form works with every other control.
#define CONTROL(Name, Kind, Parent, ...)                                                           \
    static_assert(!IsFrame(Kind), #Name " is a frame: a FRAME row");
#define FRAME(Name, Kind, Parent, ...) static_assert(IsFrame(Kind), #Name " is no frame");
#include "window/form/form_controls.def"
#undef CONTROL
#undef FRAME

// The arguments after Parent fill ControlLayout from Left on, in the order of its members, so
// reordering those breaks the rows. FRAME expands as CONTROL here, which keeps both sorts in file
// order.
constexpr ControlLayout Controls[] = {
#define CONTROL(Name, Kind, Parent, ...) {#Name, Kind, #Parent, __VA_ARGS__},
#define FRAME CONTROL
#include "window/form/form_controls.def"
#undef CONTROL
#undef FRAME
};

// clang-format off
constexpr std::string_view Tabs[] = {
    "Edit1", "Edit2", "Edit3", "Edit8", "Edit9", "Edit10",
    "Edit19", "Edit20",
    "Edit15", "Button2",
    "ListBox9",
    "Button1",
    "ListBox10", "ListBox11", "ListBox12",
    "Edit4", "Edit5", "Edit6", "Edit7",
    "BitBtn2",
    "RadioButton7", "RadioButton6", "RadioButton1", "RadioButton3", "RadioButton4", "RadioButton5",
    "RadioButton8", "RadioButton11", "RadioButton9", "RadioButton10",
    "Edit11", "Edit12", "Edit13", "Edit14",
    "Button3", "Button4", "Edit16", "Edit17", "Edit18", "Edit21", "ListBox13",
};
// clang-format on

} // namespace

std::span<const ControlLayout> FormControls() {
    return Controls;
}

std::span<const std::string_view> TabOrder() {
    return Tabs;
}

} // namespace trmap::form
