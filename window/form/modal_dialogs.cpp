#include "window/form/modal_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace trmap::form {

void ModalDialogs::ShowErrorBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::NoButton, Owner);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

std::optional<QString> ModalDialogs::AskSaveFileName(const QString& title, const QString& filter) {
    const QString name = QFileDialog::getSaveFileName(Owner, title, QString(), filter);
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return name;
}

} // namespace trmap::form
