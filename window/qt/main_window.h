#pragma once
// The main window on Qt 6 Widgets: the controls of the form's layout made as Qt widgets, and the
// form, TForm1, working on them.
#include "window/form/form_layout.h"
#include "window/form/tform1.h"
#include "window/qt/caption_label.h"
#include "window/qt/command_button.h"
#include "window/qt/edge_separator.h"
#include "window/qt/entry_field.h"
#include "window/qt/etched_group_box.h"
#include "window/qt/frames.h"
#include "window/qt/line_list.h"
#include "window/qt/modal_dialogs.h"
#include "window/qt/paint_box.h"
#include "window/qt/poll_timer.h"
#include "window/qt/progress_bar.h"
#include "window/qt/switch_button.h"

#include <QLabel>
#include <QWidget>

#include <memory>

namespace trmap::qt {

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // `dialogs` stands in for the user's modal boxes and file dialog; without it the window
    // shows real ones.
    explicit MainWindow(form::UserDialogs* dialogs = nullptr);
    ~MainWindow() override;

    // The widgets that the tests drive or look at, by their designer names. Children of the
    // window, owned by it.
    SwitchButton* RadioButton1;
    SwitchButton* RadioButton3;
    SwitchButton* RadioButton4;
    SwitchButton* RadioButton5;
    SwitchButton* RadioButton6;
    SwitchButton* RadioButton7;
    SwitchButton* RadioButton8;
    SwitchButton* RadioButton9;
    SwitchButton* RadioButton10;
    EntryField* Edit1;
    EntryField* Edit2;
    EntryField* Edit3;
    EntryField* Edit4;
    EntryField* Edit5;
    EntryField* Edit6;
    EntryField* Edit7;
    EntryField* Edit8;
    EntryField* Edit9;
    EntryField* Edit10;
    EntryField* Edit11;
    EntryField* Edit12;
    EntryField* Edit13;
    EntryField* Edit14;
    CommandButton* Button1;
    CommandButton* BitBtn2;
    LineList* ListBox9;
    LineList* ListBox10;
    LineList* ListBox11;
    LineList* ListBox12;
    LoweredPanel* Panel11;
    EdgeSeparator* DrawEdge1;
    LoweredPanel* Panel12;
    EntryField* Edit15;
    CommandButton* Button2;
    ProgressBar* ProgressBar1;
    // S-JTSK Y, X input, the ETRS89 fields, paste and copy, the accuracy line, a sheet by name.
    SwitchButton* RadioButton11;
    LoweredPanel* Panel13;
    EntryField* Edit16;
    EntryField* Edit17;
    EntryField* Edit18;
    EntryField* Edit19;
    EntryField* Edit20;
    EntryField* Edit21;
    CommandButton* Button3;
    CommandButton* Button4;
    CaptionLabel* Label21;
    LineList* ListBox13;
    // --- The picture of the point on its sheet.
    PaintBox* PaintBox1;
    // --- end of the picture.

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
    template <class Widget> Widget* Named(std::string_view name) const;

    PollTimer Timer1;
    form::ControlIndex FormControls;
    std::unique_ptr<form::UserDialogs> OwnDialogs;
    LocaleSettings Regional;

public:
    // The form; created last, on the controls above.
    form::TForm1 Form1;
};

} // namespace trmap::qt
