#pragma once
// Stands in for the user at the window's modal boxes and file dialog: records what the window
// shows and answers the file dialog with a prepared name or a cancel.
#include "window/form/user_dialogs.h"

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
};

class RecordingDialogs : public trmap::form::UserDialogs {
public:
    void ShowErrorBox(const QString& caption, const QString& text) override {
        Boxes.push_back({caption, text});
    }
    std::optional<QString> AskSaveFileName(const QString& title, const QString& filter) override {
        FileDialogs.push_back({title, filter});
        return FileAnswer;
    }

    std::vector<ShownBox> Boxes;
    std::vector<AskedFileDialog> FileDialogs;
    std::optional<QString> FileAnswer; // nothing: the user cancels
};
