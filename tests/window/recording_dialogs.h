#pragma once
// Stands in for the user at the window's modal boxes and file dialogs: records what the window
// shows, answers the file dialogs with prepared names or a cancel and the questions with
// prepared answers, and names a Documents folder of the test's own.
#include "window/form/user_dialogs.h"

#include <QFileInfo>
#include <QString>

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ShownBox {
    QString Caption;
    QString Text;
};

using trmap::form::YesNoCancel;

struct AskedFileDialog {
    QString Title;
    QString Filter;
    QString DefaultSuffix;
    QString Suggested;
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
    void ShowInformationBox(std::string_view caption, std::string_view text) override {
        Informations.push_back({Text(caption), Text(text)});
    }
    YesNoCancel AskYesNoCancel(std::string_view caption, std::string_view text) override {
        Questions.push_back({Text(caption), Text(text)});
        if (Answers.empty()) {
            return YesNoCancel::No;
        }
        const YesNoCancel answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    // The user types the first of FileAnswers, or FileAnswer when there are none left, with the
    // filter FilterAnswer selected.
    std::optional<trmap::form::SaveFileChoice>
    AskSaveFileName(std::string_view title, std::string_view filter, std::string_view defaultSuffix,
                    std::string_view suggested) override {
        FileDialogs.push_back({Text(title), Text(filter), Text(defaultSuffix), Text(suggested)});
        std::optional<QString> answer = FileAnswer;
        if (!FileAnswers.empty()) {
            answer = FileAnswers.front();
            FileAnswers.pop_front();
        }
        if (!answer) {
            return std::nullopt;
        }
        return trmap::form::SaveFileChoice{
            WithDefaultSuffix(*answer, Text(defaultSuffix)).toStdString(), FilterAnswer};
    }
    // The user picks the first of OpenAnswers; cancels when there are none left.
    std::optional<std::string> AskOpenFileName(std::string_view title,
                                               std::string_view filter) override {
        OpenDialogs.push_back({Text(title), Text(filter), {}, {}});
        if (OpenAnswers.empty()) {
            return std::nullopt;
        }
        const QString answer = OpenAnswers.front();
        OpenAnswers.pop_front();
        return answer.toStdString();
    }
    std::string DocumentsFolder() const override { return Documents.toStdString(); }
    // The clipboard is the test's own text, not the system's.
    std::string ClipboardText() const override { return Clipboard.toStdString(); }
    void SetClipboardText(std::string_view utf8) override { Clipboard = Text(utf8); }

    std::vector<ShownBox> Boxes;
    std::vector<ShownBox> Questions;
    std::vector<ShownBox> Informations;
    std::vector<AskedFileDialog> FileDialogs;
    std::vector<AskedFileDialog> OpenDialogs;
    std::deque<QString> OpenAnswers;
    std::optional<QString> FileAnswer; // nothing: the user cancels
    std::deque<std::optional<QString>> FileAnswers;
    int FilterAnswer = 0; // the place of the filter chosen in the save dialogs, from 0
    // The answers to the questions, in order; No (replace the file) once they are used up.
    std::deque<YesNoCancel> Answers;
    QString Documents;
    QString Clipboard;
};
