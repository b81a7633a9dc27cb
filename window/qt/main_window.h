#pragma once
// The main window on Qt 6 Widgets: the controls of the form's layout made as Qt widgets, and the
// form, TForm1, working on them.
#include "window/form/form_layout.h"
#include "window/form/tform1.h"
#include "window/qt/command_button.h"
#include "window/qt/edge_separator.h"
#include "window/qt/entry_field.h"
#include "window/qt/etched_group_box.h"
#include "window/qt/frames.h"
#include "window/qt/line_list.h"
#include "window/qt/modal_dialogs.h"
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

    // The widgets, by their designer names. Children of the window, owned by it.
    BevelFrame* Bevel1;
    BevelFrame* Bevel2;
    BevelFrame* Bevel3;
    EtchedGroupBox* GroupBox1;
    EtchedGroupBox* GroupBox2;
    EtchedGroupBox* GroupBox3;
    EtchedGroupBox* GroupBox4;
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
    QLabel* Label53;
    EdgeSeparator* DrawEdge1;

private:
    // Makes every control of the layout, in its order; the form's ones land in the index.
    const form::ControlIndex& CreateControls();
    QWidget* CreateControl(const form::ControlLayout& layout, QWidget* parent);
    void SetTabOrder();
    template <class Widget> Widget* Named(std::string_view name) const;

    form::ControlIndex FormControls;
    std::unique_ptr<form::UserDialogs> OwnDialogs;
    LocaleSettings Regional;

public:
    // The form; created last, on the controls above.
    form::TForm1 Form1;
};

} // namespace trmap::qt
