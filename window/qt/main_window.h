#pragma once
// The main window on Qt 6 Widgets: the controls of the form's layout made as Qt widgets, and the
// form, TForm1, working on them.
#include "window/form/form_layout.h"
#include "window/form/tform1.h"
#include "window/qt/modal_dialogs.h"
#include "window/qt/named_widgets.h"
#include "window/qt/poll_timer.h"

#include <QWidget>

#include <memory>

namespace trmap::qt {

// Its widgets are its members by their designer names (named_widgets.h), children of the window,
// owned by it.
class MainWindow : public QWidget, public NamedWidgets {
    Q_OBJECT
public:
    // `dialogs` stands in for the user's modal boxes and file dialog; without it the window
    // shows real ones.
    explicit MainWindow(form::UserDialogs* dialogs = nullptr);
    ~MainWindow() override;

protected:
    // The window's own tooltip (the program's version) over the window itself, its frames and
    // labels, not over a field, a list or a button that has none of its own.
    bool event(QEvent* event) override;
    // A file dragged from the file manager and dropped on the window: the form converts it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Makes every control of the layout, in its order; the form's ones land in the index.
    const form::ControlIndex& CreateControls();
    QWidget* CreateControl(const form::ControlLayout& layout, QWidget* parent);
    void SetTabOrder();

    PollTimer Timer1;
    form::ControlIndex FormControls;
    std::unique_ptr<form::UserDialogs> OwnDialogs;
    LocaleSettings Regional;

public:
    // The form; created last, on the controls above.
    form::TForm1 Form1;
};

} // namespace trmap::qt
