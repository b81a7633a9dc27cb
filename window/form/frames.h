#pragma once
// Passive frames of the window: a lowered bevel box around a group of fields, and a panel with
// a lowered bevel that holds controls of its own.
#include <QFrame>

namespace trmap::form {

class BevelFrame : public QFrame {
    Q_OBJECT
public:
    explicit BevelFrame(QWidget* parent);
};

class LoweredPanel : public QFrame {
    Q_OBJECT
public:
    explicit LoweredPanel(QWidget* parent);
};

} // namespace trmap::form
