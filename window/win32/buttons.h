#pragma once
// Push buttons and radio buttons. A push button with a coloured caption draws itself, as the
// system's button draws its caption in the system's colour only.
#include "window/win32/native_control.h"

#include <string>
#include <vector>

namespace trmap::win32 {

class PushButton : public BoundControl<form::Button> {
public:
    // `colouredCaption`: drawn here in the control's text colour, else by the system.
    PushButton(std::wstring_view caption, const RECT& place, HWND parent, bool colouredCaption);

    // As the mouse does: the button is drawn pressed and OnClick runs.
    void Press();
    // In the tooltip window that the main window gave the button's first hint.
    void SetHint(std::string_view utf8) override;
    void Command(WORD notification) override;
    void Draw(const DRAWITEMSTRUCT& item) override;

private:
    std::wstring Caption;
};

// A radio button of a group whose buttons the group checks and unchecks itself, so that the
// group is the layout's, whatever the order of the windows.
class RadioButton : public BoundControl<form::RadioButton> {
public:
    RadioButton(std::wstring_view caption, const RECT& place, HWND parent);

    bool Checked() const override;
    // Checks this button and unchecks the others of its group.
    void Select();
    void Command(WORD notification) override;

    // The buttons of the group, this one included, in their order.
    std::vector<RadioButton*> Group;
};

} // namespace trmap::win32
