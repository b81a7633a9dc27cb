#include "window/win32/text_field.h"

#include "window/win32/wide_text.h"

namespace trmap::win32 {

namespace {

constexpr wchar_t CarriageReturn = L'\r';
// The characters Ctrl+C and Ctrl+V type.
constexpr WPARAM CtrlC = 0x03;
constexpr WPARAM CtrlV = 0x16;

} // namespace

TextField::TextField(const RECT& place, HWND parent, bool readOnly)
    : BoundControl(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | (readOnly ? ES_READONLY : 0),
                   WS_EX_CLIENTEDGE, L"", place, parent),
      Original(reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
          Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TextField::Procedure)))) {
    SetNormalBackground();
}

std::string TextField::Text() const {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(Window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(Window, text.data(), static_cast<int>(text.size()))));
    return Utf8(text);
}

// From the start of the text: a number wider than its field keeps its first digits in view.
void TextField::ShowText(std::string_view utf8) {
    ::SetWindowTextW(Window, Wide(utf8).c_str());
    ::SendMessageW(Window, EM_SETSEL, 0, 0);
    ::SendMessageW(Window, EM_SCROLLCARET, 0, 0);
}

void TextField::SetBackground(form::Colour colour) {
    NativeControl::SetBackground(colour);
}

void TextField::SetNormalBackground() {
    SetSystemBackground(COLOR_WINDOW);
}

void TextField::SelectAll() {
    ::SendMessageW(Window, EM_SETSEL, 0, -1);
}

// Every character goes to the form first. The Enter key's carriage return goes no further: a
// single-line field has no use for it and would only beep.
LRESULT CALLBACK TextField::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* field = static_cast<TextField*>(NativeControl::Of(window));
    if (field == nullptr) {
        // The object is gone before its window, when the main window outlives its controls.
        return ::DefWindowProcW(window, message, w, l);
    }
    if (message == WM_CHAR && field->OnKeyPress) {
        field->OnKeyPress(static_cast<char32_t>(w));
        if (w == CarriageReturn) {
            return 0;
        }
    }
    // Ctrl+V pastes by WM_PASTE, as the context menu's "Paste" does: the form may take either.
    if (message == WM_CHAR && w == CtrlV) {
        ::SendMessageW(window, WM_PASTE, 0, 0);
        return 0;
    }
    if (message == WM_PASTE && field->OnPaste && field->OnPaste()) {
        return 0;
    }
    if (message == WM_CHAR && w == CtrlC && field->OnCopy) {
        DWORD start = 0;
        DWORD end = 0;
        ::SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                       reinterpret_cast<LPARAM>(&end));
        if (start == end && field->OnCopy()) {
            return 0;
        }
    }
    return ::CallWindowProcW(field->Original, window, message, w, l);
}

} // namespace trmap::win32
