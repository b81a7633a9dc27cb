#pragma once
// The modal boxes and the file dialog the window asks the user with. The window talks to them
// only through this interface, so that a test can stand in for the user.
#include <QString>

#include <optional>

namespace trmap::form {

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A modal error box: the caption, an error icon, the text and one "OK" button. Returns when
    // the user has closed it.
    virtual void ShowErrorBox(const QString& caption, const QString& text) = 0;

    // A modal save dialog; the chosen name, or nothing when the user cancels. A name typed
    // without a suffix of its own (the file name's, not a folder's) gets `defaultSuffix`, and
    // only then the dialog asks before an existing file is chosen for replacing: the name it
    // asks about is the name it returns.
    virtual std::optional<QString> AskSaveFileName(const QString& title, const QString& filter,
                                                   const QString& defaultSuffix) = 0;
};

} // namespace trmap::form
