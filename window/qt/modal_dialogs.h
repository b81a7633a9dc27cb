#pragma once
// The user's dialogs shown for real: message boxes and the toolkit's open and save dialogs, all
// modal over the window that owns them; the user's Documents folder; and the decimal separator of
// the regional settings.
#include "window/form/user_dialogs.h"

class QWidget;

namespace trmap::qt {

class ModalDialogs : public form::UserDialogs {
public:
    explicit ModalDialogs(QWidget* owner) : Owner(owner) {}

    void ShowErrorBox(std::string_view caption, std::string_view text) override;
    void ShowInformationBox(std::string_view caption, std::string_view text) override;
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
    QWidget* Owner;
};

// The separator of the default locale, which Qt takes from LANG, LC_ALL and LC_NUMERIC.
class LocaleSettings : public form::RegionalSettings {
public:
    std::string DecimalSeparator() const override;
};

} // namespace trmap::qt
