#pragma once
// A single-line EDIT control that reports every typed character to the form before the control
// itself takes it.
#include "window/win32/native_control.h"

namespace trmap::win32 {

class TextField : public BoundControl<form::TextField> {
public:
    TextField(const RECT& place, HWND parent, bool readOnly);

    std::string Text() const override;
    void ShowText(std::string_view utf8) override;
    void SetBackground(form::Colour colour) override;
    void SetNormalBackground() override;

    // Selects the whole text, as a field entered with the Tab key does.
    void SelectAll();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    WNDPROC Original;
};

} // namespace trmap::win32
