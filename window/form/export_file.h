#pragma once
// The export file: a Windows-1250 text file with CR LF line ends, bound to one name and opened
// and closed around every write, so nothing is held open between exports.
#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>

namespace trmap::form {

// A file that cannot be created, opened or written; what() is the operating system's reason.
struct FileAccessError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ExportTextFile {
public:
    void Bind(const QString& name) { BoundName = name; }
    const QString& Name() const { return BoundName; }

    // True when the file exists and is not empty.
    bool HoldsContent() const;

    // Creates the file anew (an existing one is emptied) with `utf8Line` as its first line.
    void Create(std::string_view utf8Line) const;
    // Opens the file for appending, adds one line and closes it.
    void AppendLine(std::string_view utf8Line) const;

private:
    QString BoundName;
};

// The name the user chose, with ".txt" appended when it holds no full stop anywhere,
// directories included.
QString WithTxtExtension(const QString& chosen);

// A number as the window shows it, with the locale's decimal separator replaced by a full stop.
std::string WithFullStop(std::string_view shown, std::string_view decimalSeparator);

} // namespace trmap::form
