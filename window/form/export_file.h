#pragma once
// The export file: a Windows-1250 text file with CR LF line ends, bound to one name and opened
// and closed around every write, so nothing is held open between exports. A write adds whole
// lines or nothing: when it fails, the file is cut back to the size it had before.
#include "window/form/appendable_file.h"

#include <string>
#include <string_view>
#include <utility>

namespace trmap::form {

// What a write does with the lines the file already holds.
enum class FileStart {
    // Empties the file first: the user has agreed to replace it.
    Replace,
    // Keeps them; the header goes first, on a line of its own, unless the file begins with it.
    Keep,
    // Keeps them: the file of the run, whose header was written or found at its first row.
    Continue,
};

class ExportTextFile {
public:
    // `name` in UTF-8.
    void Bind(std::string name) { BoundName = std::move(name); }
    const std::string& Name() const { return BoundName; }

    // Appends `utf8Row` as a line of its own, starting a fresh line when the file does not end
    // with one. A missing or empty file always gets the line `utf8Header` first.
    void AppendRow(std::string_view utf8Header, std::string_view utf8Row, FileStart start) const;

private:
    std::string BoundName;
};

// A number as the window shows it, with the locale's decimal separator replaced by a full stop.
std::string WithFullStop(std::string_view shown, std::string_view decimalSeparator);

} // namespace trmap::form
