#include "window/form/export_file.h"

#include "conversion/windows1250.h"

#include <QFile>
#include <QFileInfo>

namespace trmap::form {

namespace {

constexpr std::string_view LineEnd = "\r\n";

void WriteLine(const QString& name, QIODevice::OpenMode mode, std::string_view utf8Line) {
    QFile file(name);
    if (!file.open(mode)) {
        throw FileAccessError(file.errorString().toStdString());
    }
    std::string bytes = Utf8ToWindows1250(utf8Line);
    bytes += LineEnd;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        throw FileAccessError(file.errorString().toStdString());
    }
    file.close();
}

} // namespace

bool ExportTextFile::HoldsContent() const {
    const QFileInfo info(BoundName);
    return info.isFile() && info.size() > 0;
}

void ExportTextFile::Create(std::string_view utf8Line) const {
    WriteLine(BoundName, QIODevice::WriteOnly | QIODevice::Truncate, utf8Line);
}

void ExportTextFile::AppendLine(std::string_view utf8Line) const {
    WriteLine(BoundName, QIODevice::WriteOnly | QIODevice::Append, utf8Line);
}

QString WithTxtExtension(const QString& chosen) {
    if (chosen.contains(QLatin1Char('.'))) {
        return chosen;
    }
    return chosen + QStringLiteral(".txt");
}

std::string WithFullStop(std::string_view shown, std::string_view decimalSeparator) {
    if (decimalSeparator.empty() || decimalSeparator == ".") {
        return std::string(shown);
    }
    std::string text;
    text.reserve(shown.size());
    while (!shown.empty()) {
        if (shown.starts_with(decimalSeparator)) {
            text += '.';
            shown.remove_prefix(decimalSeparator.size());
        } else {
            text += shown.front();
            shown.remove_prefix(1);
        }
    }
    return text;
}

} // namespace trmap::form
