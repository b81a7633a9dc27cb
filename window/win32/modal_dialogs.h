#pragma once
// The user's dialogs of Windows: message boxes and the system's Open and Save dialogs, all modal
// over the main window; the user's Documents folder; and the decimal separator of the user's
// regional settings.
#include "window/form/user_dialogs.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace trmap::win32 {

class ModalDialogs : public form::UserDialogs {
public:
    explicit ModalDialogs(HWND owner) : Owner(owner) {}

    void ShowErrorBox(std::string_view caption, std::string_view text) override;
    void ShowInformationBox(std::string_view caption, std::string_view text) override;
    // The system's message box, whose buttons speak the system's language.
    form::YesNoCancel AskYesNoCancel(std::string_view caption, std::string_view text) override;
    std::optional<form::SaveFileChoice> AskSaveFileName(std::string_view title,
                                                        std::string_view filter,
                                                        std::string_view defaultSuffix,
                                                        std::string_view suggested) override;
    std::optional<std::string> AskOpenFileName(std::string_view title,
                                               std::string_view filter) override;
    std::string DocumentsFolder() const override;
    std::string ClipboardText() const override;
    void SetClipboardText(std::string_view utf8) override;

private:
    HWND Owner;
};

class LocaleSettings : public form::RegionalSettings {
public:
    std::string DecimalSeparator() const override;
};

// "Name (*.a *.b);;Other (*)" as the file dialogs' filter: for each, the name, a null and
// "*.a;*.b" and a null; a second null at the end.
std::wstring SaveDialogFilter(std::string_view filter);

} // namespace trmap::win32
