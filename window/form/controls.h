#pragma once
// The controls the form works with, in its own terms, whatever toolkit draws them: a text
// field, a list of lines, a radio button, a button, a panel and a progress bar, and the one
// component that is not seen, a timer. Texts are UTF-8. A toolkit's control runs its On...
// event when the user acts on it; the form sets the events.
#include "support/program_error.h"
#include "window/form/colours.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trmap::form {

// Anything the window holds by a designer name, seen or not.
class Component {
public:
    virtual ~Component() = default;
};

class Control : public Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void SetFocus() = 0;
};

// A single-line edit field, editable or read-only.
class TextField : public Control {
public:
    virtual std::string Text() const = 0;
    // Replaces the text and shows it from its start: a text wider than the field keeps its first
    // characters in view.
    virtual void ShowText(std::string_view utf8) = 0;
    // Background in every state (enabled, disabled, read-only).
    virtual void SetBackground(Colour colour) = 0;
    // The background an edit field has by default.
    virtual void SetNormalBackground() = 0;

    // Every typed character before the field itself takes it, nothing filtered: carriage
    // return (13) for the Enter key, else the character's code point.
    std::function<void(char32_t key)> OnKeyPress;
    // The user pastes into the field (Ctrl+V): true when the form took the clipboard's text,
    // and the field then leaves it; false, the field pastes it as usual.
    std::function<bool()> OnPaste;
    // The user copies (Ctrl+C) while no text of the field is selected: true when the form
    // copied something.
    std::function<bool()> OnCopy;
};

// A label whose caption the program sets.
class Caption : public Control {
public:
    virtual void SetCaption(std::string_view utf8) = 0;
};

class LineList : public Control {
public:
    virtual void Clear() = 0;
    virtual void Append(std::string_view utf8Line) = 0;
    // The text of line `index`, from 0; empty past the last line.
    virtual std::string LineText(int index) const = 0;
    // Scrolls so that line `top` (from 0) is the first in view, as far as the list scrolls.
    virtual void ScrollTo(int top) = 0;
    // Makes line `index` (from 0) the current one, highlighted as a line the user picked, without
    // running OnLineClick.
    virtual void SelectLine(int index) = 0;

    // The list has scrolled, by the user or the keyboard: its first line in view.
    std::function<void(int top)> OnScroll;
    // The user chose to copy the name on line `index` from the list's context menu; without
    // it the list has no context menu.
    std::function<void(int index)> OnCopyLine;

    // When the user picks a line, by the mouse or by the keys: its index from 0.
    std::function<void(int line)> OnLineClick;
};

class RadioButton : public Control {
public:
    virtual bool Checked() const = 0;
    // Checks it and unchecks the others of its group, as the program does: OnClick does not run.
    virtual void Select() = 0;
    // When the user selects it, by the mouse or by an arrow key.
    std::function<void()> OnClick;
};

class Button : public Control {
public:
    // The hint shown while the mouse rests on the button.
    virtual void SetHint(std::string_view utf8) = 0;
    virtual void SetCaption(std::string_view utf8) = 0;

    std::function<void()> OnClick;
};

// A container: showing or hiding it shows or hides what it holds.
class Panel : public Control {
public:
    // When the user clicks the panel itself or a caption on it.
    std::function<void()> OnClick;
};

struct SheetDrawing;

// An area the toolkit paints a drawing of the form's in, on a white ground in a lowered bevel.
class PaintBox : public Control {
public:
    // Paints `drawing` from now on, instead of what it painted before.
    virtual void ShowDrawing(const SheetDrawing& drawing) = 0;
};

// A bar that fills from left to right with the share of a task done.
class ProgressBar : public Control {
public:
    // 0 (empty) to 1000 (full).
    virtual void SetPosition(int perMille) = 0;
};

// Runs OnTimer every interval while it is started, on the thread of the window's events.
class Timer : public Component {
public:
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;

    std::function<void()> OnTimer;
};

// The controls of one window, by their designer names.
class ControlIndex {
public:
    void Add(std::string_view name, Component& component) {
        Controls.emplace_back(name, &component);
    }

    // The control of that name, of that kind; a window that lacks it is a fault of the program.
    template <class Kind> Kind& Get(std::string_view name) const {
        for (const auto& [controlName, control] : Controls) {
            if (controlName == name) {
                if (auto* found = dynamic_cast<Kind*>(control)) {
                    return *found;
                }
            }
        }
        throw support::ProgramError("the window has no control " + std::string(name) +
                                    " of its kind");
    }

private:
    std::vector<std::pair<std::string_view, Component*>> Controls;
};

} // namespace trmap::form
