/*
 * Builds the window from the form's layout table and passes the user's actions on to the form. The
 * constructor runs CreateControls while it initialises Form1, so the form starts with its controls
 * in place. Each layout entry becomes a widget that is named, styled, placed and put in its first
 * state, and those the form can drive are also entered in FormControls. Later the window itself
 * handles only tooltips and dropped files, whose path goes to Form1.
 */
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
    // A new kind needs its own case, as CreateControl uses the widget without testing it.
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
    // Both kinds are the same widget; a colour comes from the layout's background, set in
    // CreateControl.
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
    // Without this a child widget leaves its Window colour unpainted and its parent shows through.
    control.setAutoFillBackground(true);
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, QColor(colour));
    control.setPalette(palette);
}

void Place(QWidget& control, const form::ControlLayout& layout) {
    // With AutoSize the layout's height is not used either: the control takes both sizes from its
    // contents.
    if (layout.Width == form::AutoSize) {
        PlaceAt(control, layout.Left, layout.Top);
    } else {
        PlaceAt(control, layout.Left, layout.Top, layout.Width, layout.Height);
    }
}

void SetInitialState(QWidget& control, std::uint8_t state) {
    // The state is a set of bits, so one control may be both hidden and disabled. An explicit hide
    // also keeps the control hidden when the window is shown later.
    if (state & form::Hidden) {
        control.hide();
    }
    if (state & form::Disabled) {
        control.setEnabled(false);
    }
    if (state & form::Checked) {
        // The casts here and below are unchecked: the layout may give Checked only to a button
        // kind and NoScrollBar only to a ListBox.
        static_cast<QAbstractButton&>(control).setChecked(true);
    }
    if (state & form::NoScrollBar) {
        static_cast<LineList&>(control).setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

// True for a control the user works with, or a part of one (a list's viewport).
bool TakesInput(const QWidget* widget, const QWidget* window) {
    // Climbs from the innermost widget, since the mouse over a list is on its viewport and not on
    // the list itself. A null widget, the bare window, gives false.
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
    // With a web link and two files in the drag, the link is passed over and the first file is
    // taken.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return {};
}

} // namespace

// Members are initialised in the order of their declaration, so Timer1 and FormControls exist when
// CreateControls fills the index, and OwnDialogs is set before Form1 is given it. Dialogs passed
// in stay the caller's and must outlive the window.
MainWindow::MainWindow(form::UserDialogs* dialogs)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      OwnDialogs(dialogs == nullptr ? std::make_unique<ModalDialogs>(this) : nullptr),
      Form1(CreateControls(), dialogs == nullptr ? *OwnDialogs : *dialogs, Regional) {
    // Without this Qt sends the window no drag or drop events.
    setAcceptDrops(true);
}

// Form1, declared last, is destroyed first, while the timer, index and dialogs still exist. The
// child widgets go last, with the QWidget base.
MainWindow::~MainWindow() = default;

const form::ControlIndex& MainWindow::CreateControls() {
    setObjectName(FromUtf8(form::FormName));
    setWindowTitle(FromUtf8(form::FormCaption));
    setFixedSize(form::ClientWidth, form::ClientHeight);
    setFont(SansFont(form::DefaultPixels, Weight::Normal));

    // A parent is looked up by name among the widgets already made, so it must stand before its
    // children in the layout.
    for (const form::ControlLayout& layout : form::FormControls()) {
        QWidget* parent =
            layout.Parent == form::FormName ? this : NamedChild<QWidget>(*this, layout.Parent);
        QWidget* control = CreateControl(layout, parent);
        // EtchedGroupBox, BevelFrame and EdgeSeparator are plain Qt widgets: the cast gives null
        // and they stay out of the index.
        if (auto* formControl = dynamic_cast<form::Control*>(control)) {
            FormControls.Add(layout.Name, *formControl);
        }
    }
    SetTabOrder();
    // The timer is no widget and has no layout entry, so it is added by hand.
    FormControls.Add(form::TimerName, Timer1);

    FindIn(*this);
    return FormControls;
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Qt offers a tooltip event to the parent when a child has no tooltip, with the position
        // in the parent's coordinates. A control with its own hint has therefore answered before
        // the event gets here.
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
        // A drag that is not accepted here brings no drop.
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
    // Zero pixels leaves the control the font it inherits from its parent, and the style's text
    // colour.
    if (layout.Pixels != 0) {
        SetFont(*control, layout.Pixels, WeightOf(layout), ToQRgb(layout.Text));
    }
    if (layout.HasBackground) {
        GiveBackground(*control, ToQRgb(layout.Background));
    }
    if (!layout.Hint.empty()) {
        control->setToolTip(FromUtf8(layout.Hint));
    }
    // After the font, because an AutoSize control is measured by its caption in that font.
    Place(*control, layout);
    SetInitialState(*control, layout.State);
    return control;
}

// Each radio group is one stop: Qt's focus enters a group at its checked button.
void MainWindow::SetTabOrder() {
    QWidget* previous = nullptr;
    for (const std::string_view name : form::TabOrder()) {
        QWidget* control = NamedChild<QWidget>(*this, name);
        // Qt links the stops in pairs: A, B, C becomes A to B, then B to C.
        if (previous != nullptr) {
            setTabOrder(previous, control);
        }
        previous = control;
    }
}

} // namespace trmap::qt
