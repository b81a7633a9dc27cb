#pragma once
// Stands in for the user at the window's modal boxes and file dialog: records what the window
// shows and answers the file dialog with a prepared name or a cancel.
#include "window/form/user_dialogs.h"

#include <QFileInfo>
#include <QString>

#include <optional>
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
public:
    void ShowErrorBox(const QString& caption, const QString& text) override {
        Boxes.push_back({caption, text});
    }
    // The user types FileAnswer and agrees to replace the file of that name, if there is one.
    std::optional<QString> AskSaveFileName(const QString& title, const QString& filter,
                                           const QString& defaultSuffix) override {
        FileDialogs.push_back({title, filter, defaultSuffix});
        if (!FileAnswer) {
            return std::nullopt;
        }
        return WithDefaultSuffix(*FileAnswer, defaultSuffix);
    }

    std::vector<ShownBox> Boxes;
    std::vector<AskedFileDialog> FileDialogs;
    std::optional<QString> FileAnswer; // nothing: the user cancels
};
