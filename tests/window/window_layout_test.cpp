// The window as it opens: every control's place, size, caption, font and colour; the initial
// state; the format and system switches; the tab order and the Enter chain.
#include "form_driver.h"
#include "recording_dialogs.h"

#include "window/qt/control_state.h"
#include "window/qt/main_window.h"
#include "window/qt/utf8_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

using trmap::form::ControlKind;
using trmap::qt::FromUtf8;

// Whether a control of that kind shows its caption (an edit field: its text, empty at start).
bool ShowsCaption(ControlKind kind) {
    switch (kind) {
    case ControlKind::GroupBox:
    case ControlKind::RadioButton:
    case ControlKind::Label:
    case ControlKind::EditField:
    case ControlKind::ReadOnlyField:
    case ControlKind::Button:
    case ControlKind::ColourButton:
        return true;
    // Kinds that fall through here are not compared with their layout caption, because CaptionOf
    // has no text to read for them.
    default:
        return false;
    }
}

// Tries the widget classes in turn. Radio buttons and push buttons both answer as QAbstractButton,
// and a widget of no listed class gives an empty string.
QString CaptionOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return box->title();
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(&control)) {
        return field->text();
    }
    return {};
}

// Picks the palette role by the widget's class. Fields and item views use Text, and buttons use
// ButtonText. Radio buttons are kept out of that branch, so they stay with labels and group boxes
// at WindowText. The Active group is named outright, so a control that is disabled at the start,
// such as BitBtn2, is still compared by its enabled colour.
QRgb TextColourOf(const QWidget& control) {
    QPalette::ColorRole role = QPalette::WindowText;
    if (qobject_cast<const QLineEdit*>(&control) ||
        qobject_cast<const QAbstractItemView*>(&control)) {
        role = QPalette::Text;
    } else if (qobject_cast<const QAbstractButton*>(&control) &&
               !qobject_cast<const QRadioButton*>(&control)) {
        role = QPalette::ButtonText;
    }
    return control.palette().color(QPalette::Active, role).rgb();
}

} // namespace

// Each private slot is a test of its own, and Qt Test runs init before it and cleanup after it,
// also for each data row of enterChain. A test therefore starts from a newly opened window and
// must not count on what another one typed or switched.
class WindowLayoutTest : public QObject {
    Q_OBJECT

    RecordingDialogs Dialogs;
    // Holds a window that was given the address of Dialogs. It is declared after Dialogs, so it is
    // destroyed first.
    std::unique_ptr<trmap::qt::MainWindow> Form;

private slots:
    void init() {
        // Empties the record before the window exists, so a test that counts boxes counts only its
        // own.
        Dialogs = {};
        Form = std::make_unique<trmap::qt::MainWindow>(&Dialogs);
        // The focus checks need an active window, as QApplication::focusWidget() is null without
        // one. When this fails, Qt Test does not run the test itself.
        QVERIFY(ShowActive(*Form));
    }
    void cleanup() { Form.reset(); }

    void windowIsFixedWithCaptionAndNoMaximiseButton() {
        QCOMPARE(Form->windowTitle(), QStringLiteral("PŘEVOD ZEMĚPISNÝCH SOUŘADNIC"));
        QCOMPARE(Form->size(), QSize(1180, 620));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(Form->minimumSize(), QSize(1180, 620));
        QCOMPARE(Form->maximumSize(), QSize(1180, 620));
        const Qt::WindowFlags flags = Form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(QString::fromStdString(Form->Form1.ApplicationTitle),
                 QStringLiteral("DIRUDEVIVUDA"));
    }

    // The window is built as its layout says, control by control.
    void everyControlHasItsPlaceCaptionFontAndColour() {
        // The layout table supplies the expected values, so a control added to it is checked here
        // without a change to the test.
        for (const trmap::form::ControlLayout& layout : trmap::form::FormControls()) {
            const QString name = FromUtf8(layout.Name);
            const auto* control = Form->findChild<QWidget*>(name);
            QVERIFY2(control != nullptr, qPrintable(name));
            // pos() is relative to the parent widget, so the coordinates below mean something only
            // under the right parent.
            QCOMPARE(control->parentWidget()->objectName(), FromUtf8(layout.Parent));
            QCOMPARE(control->pos(), QPoint(layout.Left, layout.Top));
            // Width alone decides. With AutoSize there, the layout's height is not read, and the
            // control must have the size its own contents ask for.
            if (layout.Width != trmap::form::AutoSize) {
                QCOMPARE(control->size(), QSize(layout.Width, layout.Height));
            } else {
                QCOMPARE(control->size(), control->sizeHint());
            }
            if (ShowsCaption(layout.Kind)) {
                QCOMPARE(CaptionOf(*control), FromUtf8(layout.Caption));
            }
            // A layout with 0 pixels has neither its font nor its text colour compared.
            if (layout.Pixels != 0) {
                QCOMPARE(control->font().pixelSize(), layout.Pixels);
                QCOMPARE(control->font().bold(), layout.Bold);
                // QColor built from a QRgb ignores the alpha byte, so only red, green and blue are
                // compared, and a failure prints readable colours.
                QCOMPARE(QColor(TextColourOf(*control)),
                         QColor(trmap::qt::ToQRgb(layout.Text)));
            }
            QCOMPARE(control->toolTip(), FromUtf8(layout.Hint));
        }
    }

    void initialStateIsDmsWgs84WithEmptyFields() {
        // RadioButton7 is the degrees, minutes and seconds format and RadioButton3 is WGS84. The
        // other tests rely on this pair as their starting point.
        QVERIFY(Form->RadioButton7->isChecked());
        QVERIFY(Form->RadioButton3->isChecked());
        QVERIFY(Form->RadioButton1->isEnabled() && !Form->RadioButton1->isChecked());
        QVERIFY(!Form->Panel12->isVisible());
        for (QWidget* field : {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit8, Form->Edit9,
                               Form->Edit10, Form->Edit13}) {
            QVERIFY(field->isVisible());
        }
        // The two decimal fields stay hidden until RadioButton6 is chosen.
        QVERIFY(!Form->Edit11->isVisible());
        QVERIFY(!Form->Edit12->isVisible());
        QVERIFY(Form->Edit13->isEnabled());
        for (const trmap::qt::EntryField* field :
             {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit4, Form->Edit5, Form->Edit6,
              Form->Edit7, Form->Edit8, Form->Edit9, Form->Edit10, Form->Edit11, Form->Edit12,
              Form->Edit13, Form->Edit14}) {
            QVERIFY(field->text().isEmpty());
        }
        // The outputs are read-only, not disabled, so they still take the focus and appear in the
        // tab order below.
        for (const trmap::qt::EntryField* output :
             {Form->Edit4, Form->Edit5, Form->Edit6, Form->Edit7, Form->Edit14}) {
            QVERIFY(output->isReadOnly());
        }
        QVERIFY(!Form->BitBtn2->isEnabled());
        QCOMPARE(Form->BitBtn2->toolTip(), QStringLiteral("Výstup do textového souboru"));
        QVERIFY(!Form->Panel11->isVisible());
        QCOMPARE(QApplication::focusWidget(), Form->Edit1);
        QCOMPARE(Lines(*Form->ListBox9),
                 QStringList{
                     QStringLiteral("  Označení listu ZM                    Z[mm]       J[mm]")});
        // Counts characters, not UTF-8 bytes, where č and í would take two each: 2 spaces, 17
        // characters of the first heading, 20 spaces, 5 for Z[mm], 7 spaces and 5 for J[mm] make
        // 56.
        QCOMPARE(Form->ListBox9->Line(0).size(), 56);
        QVERIFY(Form->ListBox10->LineCount() == 0 && Form->ListBox11->LineCount() == 0);
    }

    // Raised means light along the left and top edges and dark along the right and bottom ones.
    // Each edge is sampled at its middle, away from the corners where two edges meet.
    void separatorPaintsARaisedEdge() {
        const QImage image = Form->DrawEdge1->grab().toImage();
        const QRgb light = Form->DrawEdge1->palette().color(QPalette::Light).rgb();
        const QRgb shadow = Form->DrawEdge1->palette().color(QPalette::Dark).rgb();
        // The last column and row are taken from the image and not from the widget, so they fit
        // the pixels actually grabbed.
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        QCOMPARE(QColor(image.pixel(0, bottom / 2)), QColor(light));
        QCOMPARE(QColor(image.pixel(right / 2, 0)), QColor(light));
        QCOMPARE(QColor(image.pixel(right, bottom / 2)), QColor(shadow));
        QCOMPARE(QColor(image.pixel(right / 2, bottom)), QColor(shadow));
    }

    void tabWalksTheFieldsInTheirOrder() {
        // The first entry is the control that has the focus when the window opens. The 26 entries
        // take 25 presses of Tab.
        const QWidget* expected[] = {
            Form->Edit1,        Form->Edit2,     Form->Edit3,        Form->Edit8,
            Form->Edit9,        Form->Edit10,    Form->ListBox9,     Form->Button1,
            Form->ListBox10,    Form->ListBox11, Form->Edit4,        Form->Edit5,
            Form->Edit6,        Form->Edit7,     Form->RadioButton7, Form->RadioButton3,
            Form->RadioButton9, Form->Edit13,    Form->Edit14,       Form->Button3,
            Form->Button4,      Form->Edit16,    Form->Edit17,       Form->Edit18,
            Form->Edit21,       Form->ListBox13};
        // The export button is disabled and the SMO-5 panel and decimal fields hidden at start,
        // so Tab passes them by; each radio group takes the focus once, at its checked button.
        for (std::size_t i = 0; i + 1 < std::size(expected); ++i) {
            // Compared before each press, so a failure stops at the first control out of order.
            QCOMPARE(QApplication::focusWidget(), expected[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The loop ends on a press, so the last control is compared here.
        QCOMPARE(QApplication::focusWidget(), expected[std::size(expected) - 1]);
    }

    // Switching hides fields without clearing them. Text is typed in both formats, and all of it
    // must be there after the way back.
    void formatSwitchKeepsEveryTypedText() {
        TypeInto(*Form->Edit1, QStringLiteral("14"));
        TypeInto(*Form->Edit10, QStringLiteral("3.5"));
        Click(*Form->RadioButton6);
        QVERIFY(Form->RadioButton6->isChecked());
        for (QWidget* field :
             {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit8, Form->Edit9, Form->Edit10}) {
            QVERIFY(!field->isVisible());
        }
        QVERIFY(Form->Edit11->isVisible() && Form->Edit12->isVisible());
        // The focus must move along, since the field that had it is now hidden.
        QCOMPARE(QApplication::focusWidget(), Form->Edit11);
        TypeInto(*Form->Edit12, QStringLiteral("50"));

        Click(*Form->RadioButton7);
        QVERIFY(!Form->Edit11->isVisible() && !Form->Edit12->isVisible());
        QVERIFY(Form->Edit1->isVisible());
        QCOMPARE(QApplication::focusWidget(), Form->Edit1);
        QCOMPARE(Form->Edit1->text(), QStringLiteral("14"));
        QCOMPARE(Form->Edit10->text(), QStringLiteral("3.5"));
        // Edit12 is hidden again here and must still hold its text.
        QCOMPARE(Form->Edit12->text(), QStringLiteral("50"));
    }

    void systemSwitchGreysTheHeightButKeepsIt() {
        // Read from the enabled field before any switch, because the normal background comes from
        // the palette and is no fixed value.
        const QRgb normal = trmap::qt::BackgroundOf(*Form->Edit13);
        TypeInto(*Form->Edit13, QStringLiteral("250"));
        // Each round goes back to RadioButton3, so both systems are entered from an enabled height
        // field.
        for (QRadioButton* other : {Form->RadioButton4, Form->RadioButton5}) {
            Click(*other);
            QVERIFY(other->isChecked());
            QVERIFY(!Form->Edit13->isEnabled());
            // The same grey as ScrollBarGrey in colours.h.
            QCOMPARE(QColor(trmap::qt::BackgroundOf(*Form->Edit13)), QColor(200, 200, 200));
            QCOMPARE(Form->Edit13->text(), QStringLiteral("250"));
            Click(*Form->RadioButton3);
            QVERIFY(Form->Edit13->isEnabled());
            QCOMPARE(trmap::qt::BackgroundOf(*Form->Edit13), normal);
            QCOMPARE(Form->Edit13->text(), QStringLiteral("250"));
        }
        // ETRS89 takes an ellipsoidal height, as WGS84 does.
        Click(*Form->RadioButton4);
        // Goes straight from S-JTSK, with the field disabled, to ETRS89, so this switch itself has
        // to enable the height again.
        Click(*Form->RadioButton8);
        QVERIFY(Form->Edit13->isEnabled());
        QCOMPARE(trmap::qt::BackgroundOf(*Form->Edit13), normal);
    }

    // The arrow keys switch as a click does: the fields change and the focus goes to the first.
    void arrowKeysSwitchTheFormatAsAClickDoes() {
        TypeInto(*Form->Edit1, QStringLiteral("14"));
        // Arrow keys move from the radio button that has the focus, so the checked one gets it
        // first.
        Form->RadioButton7->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form->RadioButton7, Qt::Key_Down);
        QVERIFY(Form->RadioButton6->isChecked());
        QVERIFY(Form->Edit11->isVisible() && !Form->Edit1->isVisible());
        // QTRY_COMPARE retries while events are processed, so a focus change that comes after the
        // key press still counts.
        QTRY_COMPARE(QApplication::focusWidget(), Form->Edit11);

        Form->RadioButton6->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form->RadioButton6, Qt::Key_Up);
        QVERIFY(Form->RadioButton7->isChecked());
        QVERIFY(Form->Edit1->isVisible() && !Form->Edit11->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), Form->Edit1);
        QCOMPARE(Form->Edit1->text(), QStringLiteral("14"));
    }

    void arrowKeysSwitchTheSystemAsAClickDoes() {
        Form->RadioButton3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form->RadioButton3, Qt::Key_Down);
        QVERIFY(Form->RadioButton4->isChecked());
        QVERIFY(!Form->Edit13->isEnabled());
        // Up is sent to whatever has the focus. The next check holds only if switching the system
        // left the focus where an arrow key still moves through the group.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(Form->RadioButton3->isChecked());
        QVERIFY(Form->Edit13->isEnabled());
    }

    // Tab walks every control that takes the focus; each looks different with it. The lists
    // are empty before the first computation.
    void everyControlShowsItHasTheFocus() {
        // The walk ends when Tab comes back to this control, so the tab order has to be a closed
        // ring.
        QWidget* const first = QApplication::focusWidget();
        QWidget* control = first;
        do {
            const QImage focused = control->grab().toImage();
            QTest::keyClick(control, Qt::Key_Tab);
            // If Tab did not leave the control, the two pictures would both show it with the focus
            // and the comparison would mean nothing.
            QVERIFY(QApplication::focusWidget() != control);
            QVERIFY2(control->grab().toImage() != focused, qPrintable(control->objectName()));
            control = QApplication::focusWidget();
        } while (control != first);
    }

    void emptyListClickedShowsItHasTheFocus() {
        const QImage before = Form->ListBox10->grab().toImage();
        // A scroll area receives the mouse on its viewport, while the focus belongs to the list
        // itself, as the next line checks.
        Click(*Form->ListBox10->viewport());
        QCOMPARE(QApplication::focusWidget(), Form->ListBox10);
        QVERIFY(Form->ListBox10->grab().toImage() != before);
    }

    // "Soubor" covers the entry of one point with the input file's field up to the compute
    // button; either other format uncovers it with every typed text kept.
    void souborCoversTheEntryWithTheInputFile() {
        TypeInto(*Form->Edit1, QStringLiteral("14"));
        Click(*Form->RadioButton1);
        QVERIFY(Form->RadioButton1->isChecked());
        QVERIFY(Form->Panel12->isVisible() && Form->Edit15->isVisible());
        QVERIFY(Form->Edit15->isReadOnly() && Form->Edit15->text().isEmpty());
        QVERIFY(Form->Button1->isVisible() && !Form->ProgressBar1->isVisible());
        QCOMPARE(QApplication::focusWidget(), Form->Button2);
        // QRect::right() is the last column inside the rectangle, left + width - 1, so a right()
        // of 278 gives the 279 expected here.
        QCOMPARE(Form->Panel12->geometry().right() + 1, 279); // ends before the compute button
        QCOMPARE(Form->Button2->toolTip(), QStringLiteral("Vybrat vstupní soubor"));
        Click(*Form->RadioButton6);
        QVERIFY(!Form->Panel12->isVisible() && Form->Edit11->isVisible());
        Click(*Form->RadioButton7);
        QVERIFY(!Form->Panel12->isVisible());
        QCOMPARE(Form->Edit1->text(), QStringLiteral("14"));
    }

    // Each row names the system's radio button and the fields in the order Enter visits them. The
    // last name is where the focus must end. Edit13, the height, is in the walk only for WGS84 and
    // ETRS89, because it is disabled for the other systems.
    void enterChain_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("walk");
        QTest::newRow("dms, WGS84")
            << "RadioButton3" << QStringList{"Edit1", "Edit2",  "Edit3",  "Edit8",
                                             "Edit9", "Edit10", "Edit13", "Button1"};
        QTest::newRow("dms, S-42")
            << "RadioButton5"
            << QStringList{"Edit1", "Edit2", "Edit3", "Edit8", "Edit9", "Edit10", "Button1"};
        QTest::newRow("decimal, WGS84")
            << "RadioButton3" << QStringList{"Edit11", "Edit12", "Edit13", "Button1"};
        QTest::newRow("decimal, S-JTSK")
            << "RadioButton4" << QStringList{"Edit11", "Edit12", "Button1"};
        QTest::newRow("dms, ETRS89")
            << "RadioButton8" << QStringList{"Edit1", "Edit2",  "Edit3",  "Edit8",
                                             "Edit9", "Edit10", "Edit13", "Button1"};
        QTest::newRow("decimal, ETRS89")
            << "RadioButton8" << QStringList{"Edit11", "Edit12", "Edit13", "Button1"};
    }
    void enterChain() {
        QFETCH(QString, system);
        QFETCH(QStringList, walk);
        Click(*Form->findChild<QRadioButton*>(system));
        // The format has no column of its own: a walk that starts at Edit11 is a decimal one, and
        // any other keeps the format the window opens with.
        if (walk.front() == QStringLiteral("Edit11")) {
            Click(*Form->RadioButton6);
        }
        // The clicks above may leave the focus elsewhere, so the walk sets its own start.
        Form->findChild<QWidget*>(walk.front())->setFocus();
        // One Enter fewer than there are names. "decimal, S-JTSK" has three names, so Enter is
        // pressed in Edit11 and Edit12, and Button1 is only reached, not pressed.
        for (int i = 0; i + 1 < walk.size(); ++i) {
            QWidget* field = QApplication::focusWidget();
            QCOMPARE(field->objectName(), walk[i]);
            // A letter, a digit, a space and a comma, so a field that dropped characters unfit for
            // a number would fail.
            QTest::keyClicks(field, QStringLiteral("x1 ,"));
            PressEnter(*field);
            // Nothing typed is filtered, the Enter key included.
            QCOMPARE(qobject_cast<QLineEdit*>(field)->text(), QStringLiteral("x1 ,"));
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), walk.back());
    }

    void enterOnTheComputeButtonPressesIt() {
        Form->Button1->setFocus();
        PressEnter(*Form->Button1);
        // Empty fields: the compute action ran and reported them.
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        // QCOMPARE leaves the test when it fails, so this element is read only when the box
        // exists.
        QCOMPARE(Dialogs.Boxes[0].Caption, QStringLiteral("Chyba"));
    }
};

// Lets main run this suite without seeing the class. It needs the QApplication to exist already,
// and returns a nonzero value when a test failed, which main adds to its sum.
int RunWindowLayoutTests(int argc, char** argv) {
    WindowLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_layout_test.moc"
