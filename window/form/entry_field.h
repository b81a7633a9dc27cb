#pragma once
// A single-line edit field that reports every typed character to its owner before the field
// itself handles it. Nothing is filtered: the field always gets the key afterwards.
#include <QChar>
#include <QLineEdit>

#include <functional>

namespace trmap::form {

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Carriage return (13) for the Enter and Return keys, else the typed character.
    std::function<void(QChar)> OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace trmap::form
