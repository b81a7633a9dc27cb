#pragma once
// The user's dialogs shown for real: a message box and the toolkit's save dialog, both modal
// over the window that owns them.
#include "window/form/user_dialogs.h"

class QWidget;

namespace trmap::form {

class ModalDialogs : public UserDialogs {
public:
    explicit ModalDialogs(QWidget* owner) : Owner(owner) {}

    void ShowErrorBox(const QString& caption, const QString& text) override;
    std::optional<QString> AskSaveFileName(const QString& title, const QString& filter,
                                           const QString& defaultSuffix) override;

private:
    QWidget* Owner;
};

} // namespace trmap::form
