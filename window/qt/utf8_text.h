#pragma once
// The form's UTF-8 texts as Qt strings, and back.
#include <QString>

#include <string>
#include <string_view>

namespace trmap::qt {

inline QString FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string ToUtf8(const QString& text) {
    return text.toStdString();
}

} // namespace trmap::qt
