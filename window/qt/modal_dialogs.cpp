/*
 * Asks the user through modal boxes and file dialogs, and gives the form the clipboard, the
 * documents folder and the decimal separator. Texts are UTF-8 on the form's side and are converted
 * on the way in and out. Each dialog lives only for its call, which returns once the user has
 * closed it, and a file dialog closed without a choice gives an empty optional.
 */
#include "window/qt/modal_dialogs.h"

#include "window/qt/utf8_text.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <utility>

namespace trmap::qt {

namespace {

void ShowBox(QMessageBox::Icon icon, std::string_view caption, std::string_view text,
             QWidget* owner) {
    // Made with no standard button, so that the one added below keeps its label in every language.
    QMessageBox box(icon, FromUtf8(caption), FromUtf8(text), QMessageBox::NoButton, owner);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

// The one file the user chose, or nothing.
std::optional<std::string> ChosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList names = dialog.selectedFiles();
    // Guards the access to the first name; an empty name counts as no choice.
    if (names.isEmpty() || names.constFirst().isEmpty()) {
        return std::nullopt;
    }
    return ToUtf8(names.constFirst());
}

} // namespace

void ModalDialogs::ShowErrorBox(std::string_view caption, std::string_view text) {
    ShowBox(QMessageBox::Critical, caption, text, Owner);
}

void ModalDialogs::ShowInformationBox(std::string_view caption, std::string_view text) {
    ShowBox(QMessageBox::Information, caption, text, Owner);
}

// The buttons are labelled here: Qt's Czech translation calls Cancel "Zrušit", where Windows
// says "Storno".
form::YesNoCancel ModalDialogs::AskYesNoCancel(std::string_view caption, std::string_view text) {
    QMessageBox box(QMessageBox::Question, FromUtf8(caption), FromUtf8(text), QMessageBox::NoButton,
                    Owner);
    QPushButton* yes = box.addButton(QStringLiteral("&Ano"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Ne"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Storno"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    // Escape or closing the box then counts as a click on this button, while Enter takes the
    // default, yes.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes) {
        return form::YesNoCancel::Yes;
    }
    // Whatever is neither yes nor no is taken as Cancel, the answer that commits to nothing.
    return box.clickedButton() == no ? form::YesNoCancel::No : form::YesNoCancel::Cancel;
}

std::optional<form::SaveFileChoice> ModalDialogs::AskSaveFileName(std::string_view title,
                                                                  std::string_view filter,
                                                                  std::string_view defaultSuffix,
                                                                  std::string_view suggested) {
    QFileDialog dialog(Owner, FromUtf8(title), QString(), FromUtf8(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // An existing file is asked about by the form, which offers to add to it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Added to a name typed without a suffix: with "txt", "points" becomes "points.txt".
    dialog.setDefaultSuffix(FromUtf8(defaultSuffix));
    if (!suggested.empty()) {
        dialog.selectFile(FromUtf8(suggested));
    }
    std::optional<std::string> name = ChosenFile(dialog);
    if (!name) {
        return std::nullopt;
    }
    // The position from 0 of the chosen filter: the third of three gives 2. A filter that is not
    // found gives -1, which is turned into 0, the first one, below.
    const qsizetype selected = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    return form::SaveFileChoice{std::move(*name), selected > 0 ? static_cast<int>(selected) : 0};
}

std::optional<std::string> ModalDialogs::AskOpenFileName(std::string_view title,
                                                         std::string_view filter) {
    QFileDialog dialog(Owner, FromUtf8(title), QString(), FromUtf8(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that exists can be chosen, unlike in the save dialog, which also takes a new
    // name.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ChosenFile(dialog);
}

std::string ModalDialogs::DocumentsFolder() const {
    // Empty when the system has no such location.
    return ToUtf8(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

std::string LocaleSettings::DecimalSeparator() const {
    // Read from the application's default locale at each call; a Czech one gives a comma.
    return ToUtf8(QLocale().decimalPoint());
}

std::string ModalDialogs::ClipboardText() const {
    // Empty when the clipboard holds no text, for example only a picture.
    return ToUtf8(QGuiApplication::clipboard()->text());
}

void ModalDialogs::SetClipboardText(std::string_view utf8) {
    // Replaces whatever the clipboard held before.
    QGuiApplication::clipboard()->setText(FromUtf8(utf8));
}

} // namespace trmap::qt
