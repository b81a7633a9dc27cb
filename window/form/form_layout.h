#pragma once
// The window's controls as the designer placed them: kind, parent, place and size, caption,
// font, colour and initial state, in the order they are created (the rows of
// form_controls.def), and the tab order. Every toolkit builds the window from these tables, so
// the window looks and walks alike on each.
#include "window/form/colours.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace trmap::form {

enum class ControlKind {
    GroupBox,      // an etched frame with its caption set into the top line
    RadioButton,   // one radio group per parent
    Label,         // a caption
    EditField,     // a single-line edit field
    ReadOnlyField, // a single-line edit field the user cannot change
    Button,        // a push button
    ColourButton,  // a push button with a coloured caption and a hint
    ListBox,       // a list of lines
    Panel,         // a panel with a lowered bevel, holding controls of its own
    Bevel,         // a lowered bevel box around a group of controls, passive
    DrawEdge,      // a raised inner three-dimensional edge around its rectangle, passive
    ProgressBar,   // a bar that fills from left to right
    PaintBox,      // an area the form draws in (sheet_drawing.h), white in a lowered bevel
};

// "MS Sans Serif", the window's default font, or Arial.
enum class FontFace { Default, Arial };

// Initial state, as flags.
enum ControlState : std::uint8_t {
    Plain = 0,
    Hidden = 1,
    Disabled = 2,
    Checked = 4,     // the selected button of its radio group
    NoScrollBar = 8, // a list of one line, never scrolled
};

// Width and height of a control that takes the size of its caption (a label).
inline constexpr int AutoSize = -1;

struct ControlLayout {
    std::string_view Name;
    ControlKind Kind;
    std::string_view Parent;      // the window, Form1, or a group box or panel above in the table
    int Left, Top, Width, Height; // pixels of the parent's client area
    std::string_view Caption;     // UTF-8; empty for none
    FontFace Face;
    int Pixels; // character height; 0: the window's font
    bool Bold;
    Colour Text;
    std::uint8_t State = Plain;
    std::string_view Hint = {};
    bool HasBackground = false; // Background replaces the parent's behind the caption
    Colour Background = Black;
};

inline constexpr std::string_view FormName = "Form1";
inline constexpr std::string_view FormCaption = "PŘEVOD ZEMĚPISNÝCH SOUŘADNIC";
// Room on the right for the sheet's picture; within 1 180 x 620 so that the window fits a
// 1 280 x 720 screen with its taskbar.
inline constexpr int ClientWidth = 1180;
inline constexpr int ClientHeight = 620;
inline constexpr int DefaultPixels = 11; // the window's font, "MS Sans Serif", not bold

// Parents come before their children.
std::span<const ControlLayout> FormControls();

// Tab order, first to last, of the controls that take the focus. A radio group takes its place
// through its buttons, which the toolkit visits as one stop; the SMO-5 panel through its list.
std::span<const std::string_view> TabOrder();

} // namespace trmap::form
