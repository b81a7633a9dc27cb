#include "window/qt/main_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QToolTip>
#include <QUrl>

#include <stdexcept>

#include "support/program_error.h"
#include "window/qt/control_state.h"
#include "window/qt/fonts.h"
#include "window/qt/utf8_text.h"

namespace trmap::qt {

namespace {

using form::ControlKind;

Weight WeightOf(const form::ControlLayout& layout) {
    return layout.Bold ? Weight::Bold : Weight::Normal;
}

QWidget* MakeWidget(const form::ControlLayout& layout, QWidget* parent) {
    const QString caption = FromUtf8(layout.Caption);
    switch (layout.Kind) {
    case ControlKind::GroupBox: {
        auto* box = new EtchedGroupBox(parent);
        box->setTitle(caption);
        return box;
    }
    case ControlKind::RadioButton: {
        auto* button = new SwitchButton(parent);
        button->setText(caption);
        return button;
    }
    case ControlKind::Label:
        return new CaptionLabel(caption, parent);
    case ControlKind::EditField:
        return new EntryField(parent);
    case ControlKind::ReadOnlyField: {
        auto* field = new EntryField(parent);
        field->setReadOnly(true);
        return field;
    }
    case ControlKind::Button:
    case ControlKind::ColourButton: {
        auto* button = new CommandButton(parent);
        button->setText(caption);
        return button;
    }
    case ControlKind::ListBox:
        return new LineList(parent);
    case ControlKind::Panel:
        return new LoweredPanel(parent);
    case ControlKind::Bevel:
        return new BevelFrame(parent);
    case ControlKind::DrawEdge:
        return new EdgeSeparator(parent);
    case ControlKind::ProgressBar:
        return new ProgressBar(parent);
    case ControlKind::PaintBox: // the picture of the point on its sheet
        return new PaintBox(parent);
    }
    return nullptr;
}

void GiveBackground(QWidget& control, QRgb colour) {
    control.setAutoFillBackground(true);
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, QColor(colour));
    control.setPalette(palette);
}

void Place(QWidget& control, const form::ControlLayout& layout) {
    if (layout.Width == form::AutoSize) {
        PlaceAt(control, layout.Left, layout.Top);
    } else {
        PlaceAt(control, layout.Left, layout.Top, layout.Width, layout.Height);
    }
}

void SetInitialState(QWidget& control, std::uint8_t state) {
    if (state & form::Hidden) {
        control.hide();
    }
    if (state & form::Disabled) {
        control.setEnabled(false);
    }
    if (state & form::Checked) {
        static_cast<QAbstractButton&>(control).setChecked(true);
    }
    if (state & form::NoScrollBar) {
        static_cast<LineList&>(control).setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

// True for a control the user works with, or a part of one (a list's viewport).
bool TakesInput(const QWidget* widget, const QWidget* window) {
    for (; widget != nullptr && widget != window; widget = widget->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(widget) != nullptr ||
            qobject_cast<const QAbstractButton*>(widget) != nullptr ||
            qobject_cast<const QAbstractItemView*>(widget) != nullptr) {
            return true;
        }
    }
    return false;
}

// The first local file of a drag, or an empty text.
QString DroppedFile(const QMimeData* data) {
    if (data == nullptr) {
        return {};
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return {};
}

} // namespace

MainWindow::MainWindow(form::UserDialogs* dialogs)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      OwnDialogs(dialogs == nullptr ? std::make_unique<ModalDialogs>(this) : nullptr),
      Form1(CreateControls(), dialogs == nullptr ? *OwnDialogs : *dialogs, Regional) {
    setAcceptDrops(true);
}

MainWindow::~MainWindow() = default;

const form::ControlIndex& MainWindow::CreateControls() {
    setObjectName(FromUtf8(form::FormName));
    setWindowTitle(FromUtf8(form::FormCaption));
    setFixedSize(form::ClientWidth, form::ClientHeight);
    setFont(SansFont(form::DefaultPixels, Weight::Normal));

    for (const form::ControlLayout& layout : form::FormControls()) {
        QWidget* parent = layout.Parent == form::FormName ? this : Named<QWidget>(layout.Parent);
        QWidget* control = CreateControl(layout, parent);
        if (auto* formControl = dynamic_cast<form::Control*>(control)) {
            FormControls.Add(layout.Name, *formControl);
        }
    }
    SetTabOrder();
    FormControls.Add("Timer1", Timer1);

    RadioButton1 = Named<SwitchButton>("RadioButton1");
    RadioButton3 = Named<SwitchButton>("RadioButton3");
    RadioButton4 = Named<SwitchButton>("RadioButton4");
    RadioButton5 = Named<SwitchButton>("RadioButton5");
    RadioButton6 = Named<SwitchButton>("RadioButton6");
    RadioButton7 = Named<SwitchButton>("RadioButton7");
    RadioButton8 = Named<SwitchButton>("RadioButton8");
    RadioButton9 = Named<SwitchButton>("RadioButton9");
    RadioButton10 = Named<SwitchButton>("RadioButton10");
    Edit1 = Named<EntryField>("Edit1");
    Edit2 = Named<EntryField>("Edit2");
    Edit3 = Named<EntryField>("Edit3");
    Edit4 = Named<EntryField>("Edit4");
    Edit5 = Named<EntryField>("Edit5");
    Edit6 = Named<EntryField>("Edit6");
    Edit7 = Named<EntryField>("Edit7");
    Edit8 = Named<EntryField>("Edit8");
    Edit9 = Named<EntryField>("Edit9");
    Edit10 = Named<EntryField>("Edit10");
    Edit11 = Named<EntryField>("Edit11");
    Edit12 = Named<EntryField>("Edit12");
    Edit13 = Named<EntryField>("Edit13");
    Edit14 = Named<EntryField>("Edit14");
    Button1 = Named<CommandButton>("Button1");
    BitBtn2 = Named<CommandButton>("BitBtn2");
    ListBox9 = Named<LineList>("ListBox9");
    ListBox10 = Named<LineList>("ListBox10");
    ListBox11 = Named<LineList>("ListBox11");
    ListBox12 = Named<LineList>("ListBox12");
    Panel11 = Named<LoweredPanel>("Panel11");
    DrawEdge1 = Named<EdgeSeparator>("DrawEdge1");
    Panel12 = Named<LoweredPanel>("Panel12");
    Edit15 = Named<EntryField>("Edit15");
    Button2 = Named<CommandButton>("Button2");
    ProgressBar1 = Named<ProgressBar>("ProgressBar1");
    // S-JTSK Y, X input, the ETRS89 fields, paste and copy, the accuracy line, a sheet by name.
    RadioButton11 = Named<SwitchButton>("RadioButton11");
    Panel13 = Named<LoweredPanel>("Panel13");
    Edit16 = Named<EntryField>("Edit16");
    Edit17 = Named<EntryField>("Edit17");
    Edit18 = Named<EntryField>("Edit18");
    Edit19 = Named<EntryField>("Edit19");
    Edit20 = Named<EntryField>("Edit20");
    Edit21 = Named<EntryField>("Edit21");
    Button3 = Named<CommandButton>("Button3");
    Button4 = Named<CommandButton>("Button4");
    Label21 = Named<CaptionLabel>("Label21");
    ListBox13 = Named<LineList>("ListBox13");
    // --- The picture of the point on its sheet.
    PaintBox1 = Named<PaintBox>("PaintBox1");
    // --- end of the picture.
    return FormControls;
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (TakesInput(childAt(help->pos()), this)) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
    }
    return QWidget::event(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString file = DroppedFile(event->mimeData());
    if (!file.isEmpty()) {
        event->acceptProposedAction();
        Form1.FormDragDrop(ToUtf8(file));
    }
}

QWidget* MainWindow::CreateControl(const form::ControlLayout& layout, QWidget* parent) {
    QWidget* control = MakeWidget(layout, parent);
    control->setObjectName(FromUtf8(layout.Name));
    if (layout.Pixels != 0) {
        SetFont(*control, layout.Pixels, WeightOf(layout), ToQRgb(layout.Text));
    }
    if (layout.HasBackground) {
        GiveBackground(*control, ToQRgb(layout.Background));
    }
    if (!layout.Hint.empty()) {
        control->setToolTip(FromUtf8(layout.Hint));
    }
    Place(*control, layout);
    SetInitialState(*control, layout.State);
    return control;
}

// Each radio group is one stop: Qt's focus enters a group at its checked button.
void MainWindow::SetTabOrder() {
    QWidget* previous = nullptr;
    for (const std::string_view name : form::TabOrder()) {
        QWidget* control = Named<QWidget>(name);
        if (previous != nullptr) {
            setTabOrder(previous, control);
        }
        previous = control;
    }
}

template <class Widget> Widget* MainWindow::Named(std::string_view name) const {
    auto* widget = findChild<Widget*>(FromUtf8(name));
    if (widget == nullptr) {
        throw support::ProgramError("the window has no widget " + std::string(name));
    }
    return widget;
}

} // namespace trmap::qt
