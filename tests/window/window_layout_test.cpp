// The window as it opens: every control's place, size, caption, font and colour; the initial
// state; the format and system switches; the tab order and the Enter chain.
#include "form_driver.h"
#include "recording_dialogs.h"

#include "window/qt/control_state.h"
#include "window/qt/main_window.h"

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

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Maroon = qRgb(128, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Teal = qRgb(0, 128, 128);
constexpr QRgb Navy = qRgb(0, 0, 128);
constexpr QRgb Olive = qRgb(128, 128, 0);
constexpr QRgb Purple = qRgb(128, 0, 128);
constexpr int AutoSize = -1; // a label as wide and high as its caption
constexpr int NoFont = 0;

struct ExpectedControl {
    const char* Name;
    const char* Parent;
    int Left, Top, Width, Height;
    const char* Caption; // nullptr: the control has none to check
    int Pixels;          // NoFont: no font of its own
    bool Bold;
    QRgb Colour;
};

// clang-format off
const ExpectedControl Controls[] = {
    {"GroupBox1",    "Form1",     17,  11, 346, 201, "Parametry vstupu",      11, false, Black},
    {"GroupBox3",    "GroupBox1", 24,  21, 153, 169, "Formát",                11, false, Black},
    {"RadioButton7", "GroupBox3", 16,  23, 129,  17, "Stupně/minuty/vteřiny", 11, false, Black},
    {"RadioButton6", "GroupBox3", 16,  50, 113,  17, "Dekadicky",             11, false, Black},
    {"RadioButton1", "GroupBox3", 16,  80, 113,  17, "Soubor",                11, false, Black},
    {"GroupBox2",    "GroupBox1", 184, 21, 145, 169, "Systém",                11, false, Black},
    {"RadioButton3", "GroupBox2", 16,  24, 113,  17, "WGS84",                 11, false, Black},
    {"RadioButton4", "GroupBox2", 16,  52, 113,  18, "S-JTSK",                11, false, Black},
    {"RadioButton5", "GroupBox2", 17,  80, 113,  17, "S-42",                  11, false, Black},
    {"RadioButton8", "GroupBox2", 16, 108, 120,  17, "ETRS89 (ČÚZK)",         11, false, Black},
    {"RadioButton11", "GroupBox2", 16, 136, 120,  17, "S-JTSK (Y, X)",        11, false, Black},
    {"GroupBox4",    "Form1",     17, 350, 346,  36, "Mapové listy",          11, false, Black},
    {"RadioButton9", "GroupBox4", 16,  14,  90,  17, "ZM",                    11, false, Black},
    {"RadioButton10", "GroupBox4", 120, 14, 90,  17, "ZTM",                   11, false, Black},
    {"Bevel1",       "Form1",     17, 225, 346,  97, nullptr,           NoFont, false, Black},
    {"Label1",       "Form1",     32, 235, AutoSize, AutoSize, "Délka:",  13, true, Maroon},
    {"Edit1",        "Form1",     86, 234,  44,  21, "",                    11, true, Black},
    {"Label2",       "Form1",    133, 228, AutoSize, AutoSize, "o",       16, true, Maroon},
    {"Edit2",        "Form1",    149, 234,  45,  21, "",                    11, true, Black},
    {"Label9",       "Form1",    200, 227, AutoSize, AutoSize, "'",       31, true, Maroon},
    {"Edit3",        "Form1",    215, 234,  44,  21, "",                    11, true, Black},
    {"Label11",      "Form1",    262, 228, AutoSize, AutoSize, "\"",      31, true, Maroon},
    {"Label5",       "Form1",     36, 267, AutoSize, AutoSize, "Šířka:",  13, true, Maroon},
    {"Edit8",        "Form1",     86, 266,  45,  21, "",                    11, true, Black},
    {"Label8",       "Form1",    133, 261, AutoSize, AutoSize, "o",       16, true, Maroon},
    {"Edit9",        "Form1",    150, 266,  45,  21, "",                    11, true, Black},
    {"Label12",      "Form1",    200, 259, AutoSize, AutoSize, "'",       31, true, Maroon},
    {"Edit10",       "Form1",    215, 266,  45,  21, "",                    11, true, Black},
    {"Label10",      "Form1",    262, 259, AutoSize, AutoSize, "\"",      31, true, Maroon},
    {"Edit11",       "Form1",     86, 234, 187,  21, "",                    11, true, Black},
    {"Edit12",       "Form1",     86, 266, 188,  21, "",                    11, true, Black},
    {"Label13",      "Form1",     39, 295,  30,  17, "n.m.",                13, true, Blue},
    {"Edit13",       "Form1",     86, 295,  75,  21, "",                    11, true, Black},
    {"Button1",      "Form1",    283, 253,  75,  25, "VÝPOČET",             11, true, Black},
    {"DrawEdge1",    "Form1",    368,  -3,   9, 348, nullptr,           NoFont, false, Black},
    {"ListBox9",     "Form1",    385,  14, 347,  20, nullptr,               12, true, Black},
    {"ListBox10",    "Form1",    385,  33, 159,  88, nullptr,               12, true, Maroon},
    {"ListBox11",    "Form1",    542,  33, 190,  88, nullptr,               12, true, Black},
    {"Panel11",      "Form1",    385, 120, 347,  51, nullptr,           NoFont, false, Black},
    {"Label53",      "Panel11",   18,  16,  44,  15, "SMO - 5",             12, true, Black},
    {"ListBox12",    "Panel11",   89,  -1, 257,  51, nullptr,               12, true, Purple},
    {"Bevel2",       "Form1",    385, 182, 347,  55, nullptr,           NoFont, false, Black},
    {"BitBtn2",      "Form1",    392, 197,  38,  25, "--> T",               11, true, Purple},
    {"Label3",       "Form1",    439, 191, AutoSize, AutoSize, "Y-JTSK [m]", 11, true, Teal},
    {"Edit4",        "Form1",    521, 186, 190,  21, "",                    11, true, Teal},
    {"Label4",       "Form1",    439, 217, AutoSize, AutoSize, "X-JTSK [m]", 11, true, Teal},
    {"Edit5",        "Form1",    521, 212, 190,  21, "",                    11, true, Teal},
    {"Bevel3",       "Form1",    385, 242, 348,  82, nullptr,           NoFont, false, Black},
    {"Label6",       "Form1",    409, 253, AutoSize, AutoSize, "Zeměpisná délka", 11, true, Navy},
    {"Edit6",        "Form1",    521, 248, 191,  21, "",                    11, true, Black},
    {"Label7",       "Form1",    409, 276, AutoSize, AutoSize, "Zeměpisná šířka", 11, true, Navy},
    {"Edit7",        "Form1",    521, 272, 191,  21, "",                    11, true, Black},
    {"Label14",      "Form1",    409, 299, AutoSize, AutoSize, "Nadmořská výška", 11, true, Olive},
    {"Edit14",       "Form1",    521, 296, 191,  21, "",                    11, true, Black},
    {"Panel12",      "Form1",     17, 225, 262,  97, nullptr,           NoFont, false, Black},
    {"Label15",      "Panel12",   14,  10, AutoSize, AutoSize, "Vstupní soubor:", 11, true, Maroon},
    {"Edit15",       "Panel12",   14,  28, 212,  21, "",                    11, false, Black},
    {"Button2",      "Panel12",  229,  28,  23,  21, "…",                   11, true, Black},
    {"ProgressBar1", "Panel12",   14,  62, 238,  17, nullptr,           NoFont, false, Black},
    {"Panel13",      "Form1",     17, 225, 262,  68, nullptr,           NoFont, false, Black},
    {"Label16",      "Panel13",   15,  10, AutoSize, AutoSize, "Y [m]",   13, true, Maroon},
    {"Label17",      "Panel13",   15,  42, AutoSize, AutoSize, "X [m]",   13, true, Maroon},
    {"Edit19",       "Panel13",   69,   9, 187,  21, "",                    11, true, Black},
    {"Edit20",       "Panel13",   69,  41, 188,  21, "",                    11, true, Black},
    {"Button3",      "Form1",     17, 394,  75,  25, "Vložit",              11, true, Black},
    {"Button4",      "Form1",     98, 394,  75,  25, "Kopírovat",           11, true, Black},
    {"Label18",      "Form1",    409, 354, AutoSize, AutoSize, "ETRS89 délka", 11, true, Navy},
    {"Label19",      "Form1",    409, 378, AutoSize, AutoSize, "ETRS89 šířka", 11, true, Navy},
    {"Label20",      "Form1",    409, 402, AutoSize, AutoSize, "ETRS89 výška", 11, true, Olive},
    {"Edit16",       "Form1",    521, 350, 191,  21, "",                    11, true, Black},
    {"Edit17",       "Form1",    521, 374, 191,  21, "",                    11, true, Black},
    {"Edit18",       "Form1",    521, 398, 191,  21, "",                    11, true, Black},
    {"Label21",      "Form1",     17, 430, 716,  17, "",                    11, false, Black},
    {"GroupBox5",    "Form1",     17, 452, 716, 160, "Mapový list podle označení", 11, false, Black},
    {"Label22",      "GroupBox5", 14,  24, AutoSize, AutoSize, "List:",   13, true, Maroon},
    {"Edit21",       "GroupBox5", 60,  22, 190,  21, "",                    11, true, Black},
    {"ListBox13",    "GroupBox5", 14,  50, 688,  98, nullptr,               12, true, Black},
    {"PaintBox1",    "Form1",    745,   5, 430, 610, nullptr,           NoFont, false, Black},
};
// clang-format on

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

class WindowLayoutTest : public QObject {
    Q_OBJECT

    RecordingDialogs Dialogs;
    std::unique_ptr<trmap::qt::MainWindow> Form;

private slots:
    void init() {
        Dialogs = {};
        Form = std::make_unique<trmap::qt::MainWindow>(&Dialogs);
        QVERIFY(ShowActive(*Form));
    }
    void cleanup() { Form.reset(); }

    void windowIsFixedWithCaptionAndNoMaximiseButton() {
        QCOMPARE(Form->windowTitle(), QStringLiteral("PŘEVOD ZEMĚPISNÝCH SOUŘADNIC"));
        QCOMPARE(Form->size(), QSize(1180, 620));
        QCOMPARE(Form->minimumSize(), QSize(1180, 620));
        QCOMPARE(Form->maximumSize(), QSize(1180, 620));
        const Qt::WindowFlags flags = Form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(QString::fromStdString(Form->Form1.ApplicationTitle),
                 QStringLiteral("DIRUDEVIVUDA"));
    }

    void everyControlHasItsPlaceCaptionFontAndColour() {
        for (const ExpectedControl& expected : Controls) {
            const auto* control = Form->findChild<QWidget*>(QString::fromLatin1(expected.Name));
            QVERIFY2(control != nullptr, expected.Name);
            QCOMPARE(control->parentWidget()->objectName(), QString::fromLatin1(expected.Parent));
            QCOMPARE(control->pos(), QPoint(expected.Left, expected.Top));
            if (expected.Width != AutoSize) {
                QCOMPARE(control->size(), QSize(expected.Width, expected.Height));
            } else {
                QCOMPARE(control->size(), control->sizeHint());
            }
            if (expected.Caption != nullptr) {
                QCOMPARE(CaptionOf(*control), QString::fromUtf8(expected.Caption));
            }
            if (expected.Pixels != NoFont) {
                QCOMPARE(control->font().pixelSize(), expected.Pixels);
                QCOMPARE(control->font().bold(), expected.Bold);
                QCOMPARE(QColor(TextColourOf(*control)), QColor(expected.Colour));
            }
        }
    }

    void initialStateIsDmsWgs84WithEmptyFields() {
        QVERIFY(Form->RadioButton7->isChecked());
        QVERIFY(Form->RadioButton3->isChecked());
        QVERIFY(Form->RadioButton1->isEnabled() && !Form->RadioButton1->isChecked());
        QVERIFY(!Form->Panel12->isVisible());
        for (QWidget* field : {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit8, Form->Edit9,
                               Form->Edit10, Form->Edit13}) {
            QVERIFY(field->isVisible());
        }
        QVERIFY(!Form->Edit11->isVisible());
        QVERIFY(!Form->Edit12->isVisible());
        QVERIFY(Form->Edit13->isEnabled());
        for (const trmap::qt::EntryField* field :
             {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit4, Form->Edit5, Form->Edit6,
              Form->Edit7, Form->Edit8, Form->Edit9, Form->Edit10, Form->Edit11, Form->Edit12,
              Form->Edit13, Form->Edit14}) {
            QVERIFY(field->text().isEmpty());
        }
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
        QCOMPARE(Form->ListBox9->Line(0).size(), 56);
        QVERIFY(Form->ListBox10->LineCount() == 0 && Form->ListBox11->LineCount() == 0);
    }

    void separatorPaintsARaisedEdge() {
        const QImage image = Form->DrawEdge1->grab().toImage();
        const QRgb light = Form->DrawEdge1->palette().color(QPalette::Light).rgb();
        const QRgb shadow = Form->DrawEdge1->palette().color(QPalette::Dark).rgb();
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        QCOMPARE(QColor(image.pixel(0, bottom / 2)), QColor(light));
        QCOMPARE(QColor(image.pixel(right / 2, 0)), QColor(light));
        QCOMPARE(QColor(image.pixel(right, bottom / 2)), QColor(shadow));
        QCOMPARE(QColor(image.pixel(right / 2, bottom)), QColor(shadow));
    }

    void tabWalksTheFieldsInTheirOrder() {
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
            QCOMPARE(QApplication::focusWidget(), expected[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), expected[std::size(expected) - 1]);
    }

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
        QCOMPARE(QApplication::focusWidget(), Form->Edit11);
        TypeInto(*Form->Edit12, QStringLiteral("50"));

        Click(*Form->RadioButton7);
        QVERIFY(!Form->Edit11->isVisible() && !Form->Edit12->isVisible());
        QVERIFY(Form->Edit1->isVisible());
        QCOMPARE(QApplication::focusWidget(), Form->Edit1);
        QCOMPARE(Form->Edit1->text(), QStringLiteral("14"));
        QCOMPARE(Form->Edit10->text(), QStringLiteral("3.5"));
        QCOMPARE(Form->Edit12->text(), QStringLiteral("50"));
    }

    void systemSwitchGreysTheHeightButKeepsIt() {
        const QRgb normal = trmap::qt::BackgroundOf(*Form->Edit13);
        TypeInto(*Form->Edit13, QStringLiteral("250"));
        for (QRadioButton* other : {Form->RadioButton4, Form->RadioButton5}) {
            Click(*other);
            QVERIFY(other->isChecked());
            QVERIFY(!Form->Edit13->isEnabled());
            QCOMPARE(QColor(trmap::qt::BackgroundOf(*Form->Edit13)), QColor(200, 200, 200));
            QCOMPARE(Form->Edit13->text(), QStringLiteral("250"));
            Click(*Form->RadioButton3);
            QVERIFY(Form->Edit13->isEnabled());
            QCOMPARE(trmap::qt::BackgroundOf(*Form->Edit13), normal);
            QCOMPARE(Form->Edit13->text(), QStringLiteral("250"));
        }
        // ETRS89 takes an ellipsoidal height, as WGS84 does.
        Click(*Form->RadioButton4);
        Click(*Form->RadioButton8);
        QVERIFY(Form->Edit13->isEnabled());
        QCOMPARE(trmap::qt::BackgroundOf(*Form->Edit13), normal);
    }

    // The arrow keys switch as a click does: the fields change and the focus goes to the first.
    void arrowKeysSwitchTheFormatAsAClickDoes() {
        TypeInto(*Form->Edit1, QStringLiteral("14"));
        Form->RadioButton7->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form->RadioButton7, Qt::Key_Down);
        QVERIFY(Form->RadioButton6->isChecked());
        QVERIFY(Form->Edit11->isVisible() && !Form->Edit1->isVisible());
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
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(Form->RadioButton3->isChecked());
        QVERIFY(Form->Edit13->isEnabled());
    }

    // Tab walks every control that takes the focus; each looks different with it. The lists
    // are empty before the first computation.
    void everyControlShowsItHasTheFocus() {
        QWidget* const first = QApplication::focusWidget();
        QWidget* control = first;
        do {
            const QImage focused = control->grab().toImage();
            QTest::keyClick(control, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != control);
            QVERIFY2(control->grab().toImage() != focused, qPrintable(control->objectName()));
            control = QApplication::focusWidget();
        } while (control != first);
    }

    void emptyListClickedShowsItHasTheFocus() {
        const QImage before = Form->ListBox10->grab().toImage();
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
        QCOMPARE(Form->Panel12->geometry().right() + 1, 279); // ends before the compute button
        QCOMPARE(Form->Button2->toolTip(), QStringLiteral("Vybrat vstupní soubor"));
        Click(*Form->RadioButton6);
        QVERIFY(!Form->Panel12->isVisible() && Form->Edit11->isVisible());
        Click(*Form->RadioButton7);
        QVERIFY(!Form->Panel12->isVisible());
        QCOMPARE(Form->Edit1->text(), QStringLiteral("14"));
    }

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
        if (walk.front() == QStringLiteral("Edit11")) {
            Click(*Form->RadioButton6);
        }
        Form->findChild<QWidget*>(walk.front())->setFocus();
        for (int i = 0; i + 1 < walk.size(); ++i) {
            QWidget* field = QApplication::focusWidget();
            QCOMPARE(field->objectName(), walk[i]);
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
        QCOMPARE(Dialogs.Boxes[0].Caption, QStringLiteral("Chyba"));
    }
};

int RunWindowLayoutTests(int argc, char** argv) {
    WindowLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_layout_test.moc"
