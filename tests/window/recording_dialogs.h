#pragma once
// Stands in for the user at the window's modal boxes and file dialog: records what the window
// shows and answers the file dialog with a prepared name or a cancel.
#include "window/form/user_dialogs.h"

#include <QFileInfo>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ShownBox {
    QString Caption;
    QString Text;
};

struct AskedFileDialog {
    QString Title;
    QString Filter;
    QString DefaultSuffix;
};

// The name Qt's save dialog returns for a typed one: the default suffix is added when the file
// name, not counting its folders, holds no full stop. The export tests check on the real dialog
// that it follows this rule.
inline QString WithDefaultSuffix(const QString& typed, const QString& suffix) {
    if (suffix.isEmpty() || QFileInfo(typed).fileName().contains(QLatin1Char('.'))) {
        return typed;
    }
    return typed + QLatin1Char('.') + suffix;
}

class RecordingDialogs : public trmap::form::UserDialogs {
    static QString Text(std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    }

public:
    void ShowErrorBox(std::string_view caption, std::string_view text) override {
        Boxes.push_back({Text(caption), Text(text)});
    }
    // The user types FileAnswer and agrees to replace the file of that name, if there is one.
    std::optional<std::string> AskSaveFileName(std::string_view title, std::string_view filter,
                                               std::string_view defaultSuffix) override {
        FileDialogs.push_back({Text(title), Text(filter), Text(defaultSuffix)});
        if (!FileAnswer) {
            return std::nullopt;
        }
        return WithDefaultSuffix(*FileAnswer, Text(defaultSuffix)).toStdString();
    }

    std::vector<ShownBox> Boxes;
    std::vector<AskedFileDialog> FileDialogs;
    std::optional<QString> FileAnswer; // nothing: the user cancels
};
