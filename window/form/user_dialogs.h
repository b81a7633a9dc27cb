#pragma once
// What the form asks of the user's desktop beyond its own controls: the modal boxes, the open
// and save dialogs, the user's Documents folder, the clipboard and the regional decimal
// separator. The form talks to them only through these interfaces, so that each toolkit shows its
// own and a test can stand in for the user. Texts are UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace trmap::form {

// The answer to a question with the buttons "Ano", "Ne" and "Storno".
enum class YesNoCancel { Yes, No, Cancel };

// The name the user chose in a save dialog, and the filter the dialog showed when it was chosen:
// its place among the dialog's filters, from 0, which may ask for a form of the file.
struct SaveFileChoice {
    std::string Name;
    int Filter = 0;
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A modal error box: the caption, an error icon, the text and one "OK" button. Returns when
    // the user has closed it.
    virtual void ShowErrorBox(std::string_view caption, std::string_view text) = 0;

    // A modal information box: the caption, an information icon, the text and one "OK" button.
    virtual void ShowInformationBox(std::string_view caption, std::string_view text) = 0;

    // A modal question box: the caption, a question icon, the text and the buttons Yes (the
    // default), No and Cancel, which read "Ano", "Ne" and "Storno" in Czech; closing the box or
    // Escape answers Cancel.
    virtual YesNoCancel AskYesNoCancel(std::string_view caption, std::string_view text) = 0;

    // A modal save dialog; the chosen name and filter, or nothing when the user cancels.
    // `filter` is one or more filters, each a name followed by its blank-separated patterns in
    // parentheses, joined by ";;": "Textový soubor (*.txt *.TXT)"; the first is selected when
    // the dialog opens. A name typed without a suffix of its own (the file name's, not a
    // folder's) gets `defaultSuffix`. The dialog opens on `suggested`, a full path, when one is
    // given. It does not ask about an existing file: the caller does.
    virtual std::optional<SaveFileChoice> AskSaveFileName(std::string_view title,
                                                          std::string_view filter,
                                                          std::string_view defaultSuffix,
                                                          std::string_view suggested) = 0;

    // A modal open dialog for one existing file; its name, or nothing when the user cancels.
    // `filter` as for AskSaveFileName.
    virtual std::optional<std::string> AskOpenFileName(std::string_view title,
                                                       std::string_view filter) = 0;

    // The user's Documents folder, without a separator at its end.
    virtual std::string DocumentsFolder() const = 0;

    // The text on the system's clipboard, UTF-8; empty when it holds none.
    virtual std::string ClipboardText() const = 0;
    // Puts `utf8` on the clipboard as text; lines end in "\n", which a toolkit writes as its
    // system's clipboard wants them.
    virtual void SetClipboardText(std::string_view utf8) = 0;
};

class RegionalSettings {
public:
    virtual ~RegionalSettings() = default;
    // The decimal separator of the user's regional settings, for the numbers the window shows.
    virtual std::string DecimalSeparator() const = 0;
};

} // namespace trmap::form
