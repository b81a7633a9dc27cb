#include "window/qt/modal_dialogs.h"

#include "window/qt/utf8_text.h"

#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>

namespace trmap::qt {

void ModalDialogs::ShowErrorBox(std::string_view caption, std::string_view text) {
    QMessageBox box(QMessageBox::Critical, FromUtf8(caption), FromUtf8(text), QMessageBox::NoButton,
                    Owner);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

std::optional<std::string> ModalDialogs::AskSaveFileName(std::string_view title,
                                                         std::string_view filter,
                                                         std::string_view defaultSuffix) {
    QFileDialog dialog(Owner, FromUtf8(title), QString(), FromUtf8(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt adds the suffix before it looks for an existing file, so it asks about the file that
    // will be written.
    dialog.setDefaultSuffix(FromUtf8(defaultSuffix));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList names = dialog.selectedFiles();
    if (names.isEmpty() || names.constFirst().isEmpty()) {
        return std::nullopt;
    }
    return ToUtf8(names.constFirst());
}

std::string LocaleSettings::DecimalSeparator() const {
    return ToUtf8(QLocale().decimalPoint());
}

} // namespace trmap::qt
