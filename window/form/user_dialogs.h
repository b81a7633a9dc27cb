#pragma once
// What the form asks of the user's desktop beyond its own controls: the modal error box, the
// save dialog and the regional decimal separator. The form talks to them only through these
// interfaces, so that each toolkit shows its own and a test can stand in for the user. Texts
// are UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace trmap::form {

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A modal error box: the caption, an error icon, the text and one "OK" button. Returns when
    // the user has closed it.
    virtual void ShowErrorBox(std::string_view caption, std::string_view text) = 0;

    // A modal save dialog; the chosen name, or nothing when the user cancels. `filter` is a name
    // followed by its blank-separated patterns in parentheses, "Textový soubor (*.txt *.TXT)".
    // A name typed without a suffix of its own (the file name's, not a folder's) gets
    // `defaultSuffix`, and only then the dialog asks before an existing file is chosen for
    // replacing: the name it asks about is the name it returns.
    virtual std::optional<std::string> AskSaveFileName(std::string_view title,
                                                       std::string_view filter,
                                                       std::string_view defaultSuffix) = 0;
};

class RegionalSettings {
public:
    virtual ~RegionalSettings() = default;
    // The decimal separator of the user's regional settings, for the numbers the window shows.
    virtual std::string DecimalSeparator() const = 0;
};

} // namespace trmap::form
