#include "window/form/modal_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace trmap::form {

void ModalDialogs::ShowErrorBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::NoButton, Owner);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

std::optional<QString> ModalDialogs::AskSaveFileName(const QString& title, const QString& filter,
                                                     const QString& defaultSuffix) {
    QFileDialog dialog(Owner, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt adds the suffix before it looks for an existing file, so it asks about the file that
    // will be written.
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList names = dialog.selectedFiles();
    if (names.isEmpty() || names.constFirst().isEmpty()) {
        return std::nullopt;
    }
    return names.constFirst();
}

} // namespace trmap::form
